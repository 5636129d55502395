#pragma once
// The program as a user starts it, inside a test: a dictionary written into a temporary folder
// that stands in for the executable's folder, and the three windows created in the order of
// the program entry. Helpers send real key and mouse events to the cells and lists.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/application.h"

class QListWidget;
class QWidget;
class TEdit;
class TMainForm;

// A word and its description, both as UTF-8 source text.
using DictionaryEntry = std::pair<QString, QString>;

class KrovenaFixture {
public:
    KrovenaFixture();
    ~KrovenaFixture();

    QString Dir() const { return dir_.path() + '/'; }
    QString PathOf(const QString& fileName) const { return Dir() + fileName; }

    // Writes dict.txt in its stored form (one "word<TAB>description" line per entry).
    void WriteDictionary(const std::vector<DictionaryEntry>& entries) const;
    void WriteTextFile(const QString& fileName, const QByteArray& bytes) const;

    // The windows as the program entry creates them; the main window is made active.
    void CreateWindows();
    TMainForm& Form() const;

    // The board tab's cell of grid row and column (0 and N + 1 are the border ring).
    TEdit* Cell(int row, int col) const;
    // Fills the inner cells from rows of text, one character per cell; '.' leaves it empty.
    void SetBoard(const QStringList& rows) const;

private:
    QTemporaryDir dir_;
    std::unique_ptr<FormRegistry> forms_;
};

// Sends a key press and release carrying text (Cyrillic included) to the focus widget, as
// typing on a real keyboard does.
void TypeText(const QString& text);
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Pastes the text into the widget as the user does: through the clipboard and Ctrl+V.
void PasteText(QWidget* target, const QString& text);

// Mouse clicks on a list row, as the user makes them.
void ClickRow(QListWidget* list, int row);
void DoubleClickRow(QListWidget* list, int row);

// Watches for the next message box, records it and closes it with its default button, so a
// modal box never blocks a test.
class MessageBoxCloser {
public:
    // whileOpen runs once the box is seen, before it is closed.
    explicit MessageBoxCloser(std::function<void()> whileOpen = {});
    ~MessageBoxCloser();

    bool Seen() const { return seen_; }
    QString Title() const { return title_; }
    QString Text() const { return text_; }
    QMessageBox::Icon Icon() const { return icon_; }
    int Width() const { return width_; }
    bool OwnerWasVisible() const { return ownerWasVisible_; }

private:
    void Poll();

    class QTimer* timer_;
    std::function<void()> whileOpen_;
    bool seen_ = false;
    QString title_;
    QString text_;
    QMessageBox::Icon icon_ = QMessageBox::NoIcon;
    int width_ = 0;
    bool ownerWasVisible_ = false;
};

// While it lives, no file of this process may grow: every write fails as on a full disk,
// whoever runs the test (root included). The signal that the limit raises is left to the
// program, which ignores it.
class NoFileGrowth {
public:
    NoFileGrowth();
    ~NoFileGrowth();

private:
    rlimit saved_{};
};
