// The manual tab: the manual page and the program's web-site link.
#include "ui/main_form.h"

const char* const ProgramSiteUrl = "";

void TMainForm::AboutShow(QObject* /*Sender*/) {}

void TMainForm::SiteUrlClick(QObject* /*Sender*/) {}
