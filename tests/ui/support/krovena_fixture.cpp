/*
 * Support for the UI tests. The constructor points the executable's folder at a temporary folder,
 * and the destructor destroys the windows before clearing that override. Files written through
 * PathOf land in that folder; CreateWindows then builds the three forms through a FormRegistry,
 * and Cell and SetBoard reach the main form's board cells. The free helpers drive widgets with
 * real key and mouse events. MessageBoxCloser polls every 20 ms for a modal QMessageBox, records
 * it and accepts it. NoFileGrowth lowers the file-size limit to 0 for its lifetime and restores it
 * afterwards.
 */
#include "krovena_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "engine/dictionary_file.h"
#include "platform/cp1251.h"
#include "platform/file_routines.h"
#include "ui/cell_edit.h"
#include "ui/gamer_form_add.h"
#include "ui/globals.h"
#include "ui/keyboard_form.h"
#include "ui/main_form.h"
#include "ui/qt_text.h"

KrovenaFixture::KrovenaFixture()
{
    OverrideExecutableDir(Dir().toStdString());
}

KrovenaFixture::~KrovenaFixture()
{
    // The windows go first, while the executable folder still points at the temporary one.
    forms_.reset();
    OverrideExecutableDir("");
}

void KrovenaFixture::WriteTextFile(const QString& fileName, const QByteArray& bytes) const
{
    QFile file(PathOf(fileName));
    // A file that cannot be written ends the whole test run with qFatal.
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(PathOf(fileName)));
    file.write(bytes);
}

void KrovenaFixture::WriteDictionary(const std::vector<DictionaryEntry>& entries) const
{
    std::string plain;
    for (const auto& [word, description] : entries) {
        // Entries are joined by CR LF with no line end after the last one. Each word and
        // description is converted to the code page before EncodeBytes gives the stored form.
        if (!plain.empty()) plain += "\r\n";
        plain += QStringToCp1251(word) + '\t' + QStringToCp1251(description);
    }
    WriteTextFile("dict.txt", QByteArray::fromStdString(EncodeBytes(plain)));
}

void KrovenaFixture::CreateWindows()
{
    forms_ = std::make_unique<FormRegistry>();
    forms_->CreateForm(MainForm);
    forms_->CreateForm(GamerFormAdd);
    forms_->CreateForm(KeyboardForm);
    MainForm->activateWindow();
    // A main window that never becomes active only raises a warning; the test goes on.
    if (!QTest::qWaitForWindowActive(MainForm)) qWarning("the main window did not become active");
}

TMainForm& KrovenaFixture::Form() const
{
    return *MainForm;
}

TEdit* KrovenaFixture::Cell(int row, int col) const
{
    // Cells are stored row by row over the full board, border ring included. With FullBoardSize 7,
    // row 1 column 2 is index 1*7+2 = 9. at() throws on an index past the end.
    const size_t index = static_cast<size_t>(row) * MainForm->FullBoardSize + col;
    return MainForm->HelperCells.at(index);
}

void KrovenaFixture::SetBoard(const QStringList& rows) const
{
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const QChar letter = rows[r][c];
            // Text row r goes to grid row r + 1, which skips the border ring at 0, and '.' empties
            // the cell.
            Cell(r + 1, c + 1)->setText(letter == u'.' ? QString() : QString(letter));
        }
    }
}

void TypeText(const QString& text)
{
    for (const QChar character : text) {
        // The focus widget is fetched again for each character, so the text follows the focus if a
        // key moves it.
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) qFatal("no widget has the focus");
        int key = Qt::Key_unknown;
        if (character == u' ') key = Qt::Key_Space;
        else if (character.isLetterOrNumber() && character.unicode() < 128) key = character.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) qFatal("no widget has the focus");
    QTest::keyClick(target, key, modifiers);
}

void PasteText(QWidget* target, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    target->setFocus();
    PressKey(Qt::Key_V, Qt::ControlModifier);
}

namespace {

QPoint RowCentre(QListWidget* list, int row)
{
    // The centre of the row's rectangle in viewport coordinates, which is where the clicks are
    // sent.
    return list->visualItemRect(list->item(row)).center();
}

}   // namespace

void ClickRow(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(list, row));
}

void DoubleClickRow(QListWidget* list, int row)
{
    const QPoint at = RowCentre(list, row);
    // A plain click comes before the double click, as the first press of a real double click does.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

MessageBoxCloser::MessageBoxCloser(std::function<void()> whileOpen)
    : timer_(new QTimer), whileOpen_(std::move(whileOpen))
{
    // The timer has no parent. Deleting it in the destructor stops the polling before this object
    // goes away.
    QObject::connect(timer_, &QTimer::timeout, [this] { Poll(); });
    timer_->start(20);
}

MessageBoxCloser::~MessageBoxCloser()
{
    delete timer_;
}

void MessageBoxCloser::Poll()
{
    // Only a QMessageBox that is the active modal widget counts, and a poll that finds none does
    // nothing. The box's details are recorded before whileOpen runs, and the box is accepted last.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen_ = true;
    title_ = box->windowTitle();
    text_ = box->text();
    icon_ = box->icon();
    width_ = box->width();
    ownerWasVisible_ = box->parentWidget() != nullptr && box->parentWidget()->isVisible();
    if (whileOpen_) whileOpen_();
    box->accept();
}

NoFileGrowth::NoFileGrowth()
{
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Only the soft limit is set to 0; the saved copy keeps both limits for the destructor to put
    // back.
    rlimit none = saved_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
}

NoFileGrowth::~NoFileGrowth()
{
    ::setrlimit(RLIMIT_FSIZE, &saved_);
}
