// The window on a small screen (1024 x 600, a netbook's): after a size change, and after a
// large board restored at start, the whole window lies on the screen's available area.
#include <QComboBox>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include "support/krovena_fixture.h"
#include "ui/application.h"
#include "ui/main_form.h"

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sizeChangeMovesTheWindowOnlyAsFarAsItMust();
    void windowTallerThanTheScreenKeepsItsTopLeftVisible();
    void restoredLargeBoardStartsWithItsTopLeftVisible();

private:
    QRect Screen() const { return program_->Form().screen()->availableGeometry(); }
    QRect Frame() const { return program_->Form().frameGeometry(); }

    std::unique_ptr<KrovenaFixture> program_;
};

void ScreenFitTest::init()
{
    program_ = std::make_unique<KrovenaFixture>();
    program_->WriteDictionary({{"КОТ", "зверь"}});
}

void ScreenFitTest::cleanup()
{
    program_.reset();
}

// The window moves up and left until its far edges meet the screen's; one that fits where it
// stands does not move.
void ScreenFitTest::sizeChangeMovesTheWindowOnlyAsFarAsItMust()
{
    program_->CreateWindows();
    TMainForm& form = program_->Form();
    form.move(Screen().bottomRight() - QPoint(Frame().width(), Frame().height()) + QPoint(1, 1));
    QCOMPARE(Frame().bottomRight(), Screen().bottomRight());
    form.BoardSize->setEditText("10");
    QCOMPARE(form.CurrentBoardSize, 10);
    QCOMPARE(Frame().bottomRight(), Screen().bottomRight());

    const QPoint nearCorner = Screen().topLeft() + QPoint(10, 5);
    form.move(nearCorner);
    form.BoardSize->setEditText("12");
    QCOMPARE(form.CurrentBoardSize, 12);
    QVERIFY(Screen().contains(Frame()));
    QCOMPARE(Frame().topLeft(), nearCorner);
}

void ScreenFitTest::windowTallerThanTheScreenKeepsItsTopLeftVisible()
{
    program_->CreateWindows();
    TMainForm& form = program_->Form();
    const QPoint nearCorner = Screen().topLeft() + QPoint(100, 40);
    form.move(nearCorner);
    form.BoardSize->setEditText("16");
    QVERIFY2(Frame().height() > Screen().height(), "the test needs a window taller than the screen");
    QCOMPARE(Frame().topLeft(), QPoint(nearCorner.x(), Screen().top()));
}

// Centred as at every start, the 16 x 16 window would begin above the screen.
void ScreenFitTest::restoredLargeBoardStartsWithItsTopLeftVisible()
{
    program_->WriteTextFile("snapshot.data", "[LAST]\nBOARD_SIZE=16\n");
    program_->CreateWindows();
    QCOMPARE(program_->Form().CurrentBoardSize, 16);
    QVERIFY2(Frame().height() > Screen().height(), "the test needs a window taller than the screen");
    QCOMPARE(Frame().top(), Screen().top());
    QVERIFY(Frame().left() >= Screen().left() && Frame().right() <= Screen().right());
}

int main(int argc, char** argv)
{
    QTemporaryFile screens;
    if (!screens.open()) qFatal("cannot write the screen configuration");
    screens.write(R"({"windowFrameMargins": true,
                      "screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 600}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    TApplication application(argc, argv);
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screen_fit.moc"
