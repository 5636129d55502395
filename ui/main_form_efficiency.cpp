// The efficiency look-ahead on the real controls: the depth box, the exclusion list, the
// progress bar, the queue pump and the stop button's running flag.
#include "ui/main_form.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

#include "engine/efficiency.h"
#include "ui/application.h"
#include "ui/globals.h"
#include "ui/list_box.h"
#include "ui/qt_text.h"

namespace {

// The progress bar as the look-ahead drives it: the position is held within the range, and
// an empty range shows an empty bar rather than a busy indicator.
class ProgressDriver {
public:
    explicit ProgressDriver(QProgressBar& bar) : bar_(bar), min_(bar.minimum()), max_(bar.maximum()) {}

    void SetMin(int value) { min_ = value; Apply(); }
    void SetMax(int value) { max_ = value; Apply(); }
    void SetPosition(int value) { position_ = value; Apply(); }

private:
    void Apply()
    {
        const int top = std::max(max_, min_ + 1);
        bar_.setRange(min_, top);
        bar_.setValue(max_ <= min_ ? min_ : std::clamp(position_, min_, max_));
    }

    QProgressBar& bar_;
    int min_;
    int max_;
    int position_ = 0;
};

class WindowEfficiencyHost : public EfficiencyHost {
public:
    explicit WindowEfficiencyHost(TMainForm& form)
        : form_(form), progress_(*form.Progress), pump_(form.LookAheadPumpInterval)
    {
    }

    std::vector<std::string> ExcludeItems() override { return ListBoxItems(*form_.ExcludeList); }
    // A text with characters outside Windows-1251 is no number either: it is handed on empty,
    // so that it gets the bad-depth message rather than an encoding error.
    std::string DepthText() override
    {
        const QString text = form_.DeepLevel->currentText();
        return FitsCp1251(text) ? QStringToCp1251(text) : std::string();
    }
    void SetProgressMin(int value) override { progress_.SetMin(value); }
    void SetProgressMax(int value) override { progress_.SetMax(value); }
    void SetProgressPosition(int value) override { progress_.SetPosition(value); }
    void ProcessMessages() override
    {
        if (pump_.Due()) QCoreApplication::processEvents();
    }
    bool SearchRunning() override { return form_.SearchRunning; }
    void ShowFoundWithEfficiency() override { form_.ShowFoundWithEfficiency(); }
    void ReportBadDepth(const std::string& /*depthText*/) override
    {
        ShowWarning(QStringLiteral("Глубина расчета должна быть целым числом от 0 до 5"));
    }

private:
    TMainForm& form_;
    ProgressDriver progress_;
    PumpThrottle pump_;
};

}   // namespace

// While Поиск is held off the focus rests on Стоп, the one control that acts during the run, so
// a key meant for Поиск stops the run rather than reaching a control behind it. At the end the
// focus goes back to Поиск unless the user has put it elsewhere meanwhile.
void TMainForm::SetLookAheadControls(bool running)
{
    if (running) {
        const bool searchHadFocus = focusWidget() == Search;
        if (searchHadFocus) ProcessAbort->setFocus(Qt::OtherFocusReason);
        focusLeftBySearch_ = searchHadFocus ? ProcessAbort : nullptr;
    }
    lookAheadRunning_ = running;
    Search->setEnabled(!running);
    BoardSize->setEnabled(!running);
    SaveDictionary->setEnabled(!running);
    if (!running && focusLeftBySearch_ != nullptr && focusWidget() == focusLeftBySearch_) Search->setFocus();
}

void TMainForm::CalcEfficiency()
{
    if (HelperBoard == nullptr) return;
    struct RunningScope {
        TMainForm& form;
        explicit RunningScope(TMainForm& f) : form(f) { form.SetLookAheadControls(true); }
        ~RunningScope() { form.SetLookAheadControls(false); }
    } scope(*this);
    WindowEfficiencyHost host(*this);
    ::CalcEfficiency(FoundCourses, *HelperBoard, host);
}
