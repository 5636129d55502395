// The state file "snapshot.data": written at every search, read at start-up, deleted at close.
#include "ui/main_form.h"

bool TMainForm::LoadSnapshot()
{
    return false;
}

bool TMainForm::SaveSnapshot()
{
    return false;
}

bool DeleteSnapshot()
{
    return false;
}
