#include "ui/gamer_form_add.h"

TGamerFormAdd::TGamerFormAdd(QObject* /*owner*/) : QWidget(nullptr)
{
    setObjectName("GamerFormAdd");
}
