/*
 * Builds the fixed-size player dialog: a name edit and two editable combo boxes, for level and
 * board size, each behind a validator that refuses text Windows-1251 cannot hold. LoadGamer fills
 * the fields from the main window's player list. The save button turns the texts back into a
 * player, changes or appends it in that list, refreshes the player combo box and closes the
 * dialog. The main window is the dialog's parent, so it must exist before the constructor runs.
 */
#include "ui/gamer_form_add.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "platform/control_chars.h"
#include "platform/str_to_int.h"
#include "platform/text_routines.h"
#include "ui/dialog_font.h"
#include "ui/globals.h"
#include "ui/main_form.h"
#include "ui/qt_text.h"

namespace {

// The combo boxes offer sizes 3 to 16 (14 items) and levels 0 to 10 (11 items).
constexpr int MinBoardSize = 3;
constexpr int MaxBoardSize = 16;
constexpr int MaxLevel = 10;

// 5 gives "5 x 5"; saving reads the number back from the first two characters.
QString BoardSizeText(std::uint32_t n)
{
    const QString side = QString::number(n);
    return side + " x " + side;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    // No size is set, so the label takes the size its text needs.
    label->adjustSize();
    return label;
}

// Keeps out what a player's name or number cannot hold: characters without a Windows-1251 code
// are refused, and a pasted line break goes (at either end) or becomes a blank (inside).
class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        if (!FitsCp1251(input)) return Invalid;
        // Every Windows-1251 character is one UTF-16 unit, so places in the text stay the same.
        auto place = static_cast<std::size_t>(pos);
        input = Cp1251ToQString(OneLineText(QStringToCp1251(input), place));
        // The cursor goes wherever the one-line conversion left its place.
        pos = static_cast<int>(place);
        return Acceptable;
    }
};

QComboBox* MakeComboBox(QWidget* parent, const char* name, const QRect& bounds)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Text typed into the box never becomes a new item of the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);   // a typed "1" stays 1 and is not completed to "10 x 10"
    box->setGeometry(bounds);
    box->setValidator(new Cp1251Validator(box));
    return box;
}

}   // namespace

// A dialog of the main window with a close box only: its size is fixed.
TGamerFormAdd::TGamerFormAdd(QObject* /*owner*/)
    : QWidget(MainForm, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("GamerFormAdd");
    setFont(DialogFont());
    setWindowTitle(QStringLiteral("Добавление игрока"));
    setFixedSize(286, 164);
    // Closing this dialog never ends the program, even though the application quits when its last
    // window closes.
    setAttribute(Qt::WA_QuitOnClose, false);

    GamerNameLabel = MakeLabel(this, "GamerNameLabel", QStringLiteral("Игрок"), 24, 24);
    GamerName = new QLineEdit(this);
    GamerName->setObjectName("GamerName");
    GamerName->setGeometry(64, 16, 193, 21);
    GamerName->setValidator(new Cp1251Validator(GamerName));

    GamerLevelLabel = MakeLabel(this, "GamerLevelLabel", QStringLiteral("Сложность"), 24, 64);
    GameLevel = MakeComboBox(this, "GameLevel", QRect(181, 56, 76, 21));
    for (int level = 0; level <= MaxLevel; ++level) GameLevel->addItem(QString::number(level));

    BoardSizeLabel = MakeLabel(this, "BoardSizeLabel",
                               QStringLiteral("Размер доски по умолчанию"), 24, 96);
    BoardSize = MakeComboBox(this, "BoardSize", QRect(181, 87, 77, 21));
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n) BoardSize->addItem(BoardSizeText(n));

    // No item chosen; the texts of the default player.
    const Gamer defaults;
    GameLevel->setCurrentIndex(-1);
    GameLevel->setEditText(QString::number(defaults.level));
    BoardSize->setCurrentIndex(-1);
    BoardSize->setEditText(BoardSizeText(defaults.boardSize));

    SaveGamerButton = new QPushButton(QStringLiteral("Сохранить игрока"), this);
    SaveGamerButton->setObjectName("SaveGamerButton");
    SaveGamerButton->setGeometry(65, 128, 193, 25);
    connect(SaveGamerButton, &QPushButton::clicked, this,
            [this] { SaveGamerButtonClick(SaveGamerButton); });

    // Tab moves from name to level to size to the save button.
    setTabOrder(GamerName, GameLevel);
    setTabOrder(GameLevel, BoardSize);
    setTabOrder(BoardSize, SaveGamerButton);
}

void TGamerFormAdd::LoadGamer(const QString& name)
{
    const Gamer gamer = FindGamer(MainForm->GamerList, name);
    // The name is shown as given even when no player has it.
    GamerName->setText(name);
    GameLevel->setEditText(QString::number(gamer.level));
    BoardSize->setEditText(BoardSizeText(gamer.boardSize));
}

void TGamerFormAdd::SaveGamerButtonClick(QObject* /*Sender*/)
{
    Gamer gamer;
    gamer.name = QStringToCp1251(GamerName->text());
    // The edit text is read, not the chosen item; "-1" passes StrToInt and becomes 4294967295
    // through the cast.
    gamer.level = static_cast<std::uint32_t>(StrToInt(QStringToCp1251(GameLevel->currentText())));
    const std::string sizeText = QStringToCp1251(BoardSize->currentText().left(2));
    // "10 x 10" yields "10"; "5 x 5" yields "5 ", which Trim turns into "5".
    gamer.boardSize = static_cast<std::uint32_t>(StrToInt(Trim(sizeText)));
    // Only an exact byte match of the name counts as the same player; that player keeps its stats,
    // and a new one starts with none.
    UpdateGamer(MainForm->GamerList, gamer);
    RefreshGamersList();
    close();
}

Gamer FindGamer(const GamersData& list, const QString& name)
{
    // A name that cannot be converted cannot match any stored name.
    if (!FitsCp1251(name)) return Gamer{};
    return list.FindByName(QStringToCp1251(name));
}

void ShowGamerDialog(TGamerFormAdd* dialog)
{
    // Centring only a hidden dialog leaves a visible one where the player put it.
    if (!dialog->isVisible() && MainForm != nullptr) {
        QRect frame = dialog->frameGeometry();
        frame.moveCenter(MainForm->frameGeometry().center());
        dialog->move(frame.topLeft());
    }
    dialog->show();
    // Raising and activating also bring forward a dialog that was already shown.
    dialog->raise();
    dialog->activateWindow();
}
