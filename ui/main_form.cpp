// The main window's construction: its controls on the four tabs, their designed geometry with
// the page edges each control keeps, and the connection of every event to its handler.
#include "ui/main_form.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWindow>

#include <algorithm>

#include "engine/game_board.h"
#include "ui/application.h"
#include "ui/cell_edit.h"
#include "ui/dialog_font.h"
#include "ui/globals.h"
#include "ui/keyboard_form.h"
#include "ui/link_label.h"
#include "ui/list_box.h"
#include "ui/manual_browser.h"
#include "ui/push_button.h"

namespace {

// The tab page's client size for which the geometry below is designed.
constexpr int DesignedPageWidth = 594;
constexpr int DesignedPageHeight = 418;
constexpr int DesignedClientWidth = 602;
constexpr int DesignedClientHeight = 446;

constexpr int LargeButtonFontPixels = 32;

enum Edge : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8 };

constexpr Qt::WindowStates RefusedWindowStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// One axis of a control kept at its distance to one or both page edges.
void PlaceOnAxis(int designedStart, int designedLength, bool nearEdge, bool farEdge, int growth,
                 int& start, int& length)
{
    start = designedStart;
    length = designedLength;
    if (nearEdge && farEdge) {
        length = designedLength + growth;
    } else if (farEdge) {
        start = designedStart + growth;
    } else if (!nearEdge) {
        start = designedStart + growth / 2;
    }
}

QFont PixelFont(const QFont& base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

template <class Control>
Control* Make(QWidget* page, const char* name)
{
    auto* control = new Control(page);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QComboBox* MakeCombo(QWidget* page, const char* name, const QStringList& items, const QString& text)
{
    auto* combo = Make<QComboBox>(page, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);   // every typed character reaches the text as typed
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    return combo;
}

QPushButton* MakeButton(QWidget* page, const char* name, const QString& caption)
{
    auto* button = Make<PushButton>(page, name);
    button->setText(caption);
    button->setAutoDefault(false);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* page, const char* name, const QString& caption, bool checked)
{
    auto* box = Make<QCheckBox>(page, name);
    box->setText(caption);
    box->setChecked(checked);
    return box;
}

QPlainTextEdit* MakeMemo(QWidget* page, const char* name, bool readOnly)
{
    auto* memo = Make<QPlainTextEdit>(page, name);
    memo->setReadOnly(readOnly);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

QWidget* MakePage(QTabWidget* pages, const char* name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, caption);
    return page;
}

}   // namespace

struct TMainForm::Placement {
    QWidget* control;
    QRect designed;
    unsigned edges;
};

TMainForm::TMainForm(QObject* /*owner*/) : QWidget(nullptr)
{
    setObjectName("MainForm");
    setWindowTitle(QString::fromUtf8(ProgramTitle));
    // A fixed single border: system menu, minimize and close boxes, no maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(DialogFont());
    CreateControls();
    ConnectHandlers();
    setFixedSize(DesignedClientWidth, DesignedClientHeight);
}

TMainForm::~TMainForm()
{
    delete HelperBoard;
    HelperBoard = nullptr;
    delete GameSheetBoard;
    GameSheetBoard = nullptr;
}

void TMainForm::CreateControls()
{
    BodyPages = new QTabWidget(this);
    BodyPages->setObjectName("BodyPages");
    HelpTab = MakePage(BodyPages, "HelpTab", QStringLiteral("Помощник"));
    DictEdit = MakePage(BodyPages, "DictEdit", QStringLiteral("Словарь"));
    About = MakePage(BodyPages, "About", QStringLiteral("Справка"));
    BodyPages->setCurrentWidget(HelpTab);
    // The game tab ("Играем с компьютером") is never shown, so it is no tab at all: a hidden
    // tab would still be offered to assistive technology, and pressing it there would open it.
    // Its page is not even a part of the window: a hidden control inside the window is still
    // offered there, and its actions work. So the page is a window of its own that is never
    // shown (it takes the main window's font all the same) and keeps the size of the board
    // tab's page.
    GameSheet = new QWidget(BodyPages);
    GameSheet->setObjectName("GameSheet");
    GameSheet->setAttribute(Qt::WA_WindowPropagation);
    GameSheet->setWindowFlag(Qt::Window);
    GameSheet->hide();

    CreateBoardTab();
    CreateDictionaryTab();
    CreateGameTab();
    CreateAboutTab();
    for (QWidget* page : {HelpTab, DictEdit, About}) page->installEventFilter(this);
}

void TMainForm::CreateBoardTab()
{
    QWidget* page = HelpTab;
    const QFont largeFont = PixelFont(font(), LargeButtonFontPixels);

    ShowBestMove = MakeCheckBox(page, "ShowBestMove", QStringLiteral("Показать эффективность"), true);
    Search = MakeButton(page, "Search", QStringLiteral("Поиск"));
    Search->setFont(largeFont);
    OnTop = MakeCheckBox(page, "OnTop", QStringLiteral("Поверх окон"), false);
    FindList = Make<ListBox>(page, "FindList");
    FindList->setToolTip(QStringLiteral("Список найденных слов"));
    ExcludeList = Make<ListBox>(page, "ExcludeList");
    ExcludeList->setToolTip(QStringLiteral("Список слов исключений, для удаления нажмити клавижу \"Del\""));
    ExcludeEdit = Make<QLineEdit>(page, "ExcludeEdit");
    ExcludeEdit->setToolTip(QStringLiteral("Слово исключение"));
    DescriptionText = MakeMemo(page, "DescriptionText", true);
    DescriptionText->setToolTip(QStringLiteral("Описание слова"));
    ClearGrid = MakeButton(page, "ClearGrid", QStringLiteral("Очистить доску"));
    ClearFinds = MakeButton(page, "ClearFinds", QStringLiteral("Очистить найденные"));
    ClearExclude = MakeButton(page, "ClearExclude", QStringLiteral("Очистить исключения"));
    QStringList sizes;
    for (int n = 3; n <= 16; ++n) sizes << QStringLiteral("%1 x %1").arg(n);
    BoardSize = MakeCombo(page, "BoardSize", sizes, QStringLiteral("5x5"));
    BoardSize->setToolTip(QStringLiteral("Размер доски"));
    AddExclude = MakeButton(page, "AddExclude", QStringLiteral("Добавить в исключения"));
    Progress = Make<QProgressBar>(page, "Progress");
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    DeepLevel = MakeCombo(page, "DeepLevel", {"1", "2", "3", "4", "5"}, QStringLiteral("1"));
    DeepLevel->setToolTip(QStringLiteral("Глубина расчета эффективности"));
    ProcessAbort = MakeButton(page, "ProcessAbort", QStringLiteral("Стоп"));
    ProcessAbort->setFont(largeFont);
    UnSelect = MakeButton(page, "UnSelect", QStringLiteral("Убрать выделение хода"));

    placements_.insert(placements_.end(), {
        {ShowBestMove, {72, 278, 160, 20}, Left | Bottom},
        {Search, {104, 318, 192, 91}, Left | Bottom},
        {OnTop, {72, 298, 92, 20}, Left | Bottom},
        {FindList, {300, 24, 143, 266}, Top | Right | Bottom},
        {ExcludeList, {443, 24, 150, 245}, Top | Right | Bottom},
        {ExcludeEdit, {443, 269, 150, 21}, Right | Bottom},
        {DescriptionText, {301, 317, 293, 100}, Left | Right | Bottom},
        {ClearGrid, {1, 279, 69, 38}, Left | Bottom},
        {ClearFinds, {299, 0, 145, 25}, Top | Right},
        {ClearExclude, {443, -1, 151, 26}, Top | Right},
        {BoardSize, {180, 294, 73, 19}, Left | Bottom},
        {AddExclude, {444, 289, 150, 28}, Right | Bottom},
        {Progress, {6, 408, 290, 9}, Left | Bottom},
        {DeepLevel, {254, 293, 41, 19}, Left | Bottom},
        {ProcessAbort, {0, 318, 103, 91}, Left | Bottom},
        {UnSelect, {300, 290, 144, 27}, Right | Bottom},
    });
}

void TMainForm::CreateDictionaryTab()
{
    QWidget* page = DictEdit;
    DictWord = Make<QLineEdit>(page, "DictWord");
    DictWord->setToolTip(QStringLiteral("Слово для редактирования"));
    DictWord->installEventFilter(this);
    DictDescription = MakeMemo(page, "DictDescription", false);
    DictDescription->setToolTip(QStringLiteral("Описание слова"));
    DictDescription->setFont(PixelFont(font(), 13));
    WriteToDict = MakeButton(page, "WriteToDict", QStringLiteral("Записать в словарь"));
    RemoveFromDict = MakeButton(page, "RemoveFromDict", QStringLiteral("Удалить из словаря"));
    SaveDictionary = MakeButton(page, "SaveDictionary", QStringLiteral("Сохранить изменения"));
    SearchWords = Make<ListBox>(page, "SearchWords");
    SearchWords->setToolTip(QStringLiteral("Результат поиска"));
    InfoByAction = Make<QLabel>(page, "InfoByAction");
    InfoByAction->setFont(PixelFont(font(), 16));
    // A refusal that names several kinds of characters takes more than one line.
    InfoByAction->setWordWrap(true);
    InfoByAction->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    placements_.insert(placements_.end(), {
        {DictWord, {8, 8, 200, 22}, Left | Top},
        {SearchWords, {8, 36, 200, 186}, Left | Top | Bottom},
        {WriteToDict, {216, 6, 180, 28}, Left | Top},
        {RemoveFromDict, {404, 6, 182, 28}, Left | Top | Right},
        {InfoByAction, {216, 44, 370, 60}, Left | Top | Right},
        {SaveDictionary, {216, 186, 370, 36}, Left | Right | Bottom},
        {DictDescription, {8, 230, 578, 180}, Left | Right | Bottom},
    });
}

void TMainForm::CreateGameTab()
{
    QWidget* page = GameSheet;
    LabelAboutComp = Make<QLabel>(page, "LabelAboutComp");
    LabelAboutComp->setText(QStringLiteral("Слова компьютера"));
    sLabel1 = Make<QLabel>(page, "sLabel1");
    sLabel1->setText(QStringLiteral("Слова игрока"));
    GamerAddButton = MakeButton(page, "GamerAddButton", QStringLiteral("Добавить игрока"));
    GamerEditButton = MakeButton(page, "GamerEditButton", QStringLiteral("Изменить игрока"));
    NewGame = MakeButton(page, "NewGame", QStringLiteral("Новая игра"));
    FindUserList = Make<ListBox>(page, "FindUserList");
    FindComputerList = Make<ListBox>(page, "FindComputerList");
    DescrtiptionMemo = MakeMemo(page, "DescrtiptionMemo", false);
    Gamers = MakeCombo(page, "Gamers", {}, QString());
    sEdit1 = Make<QLineEdit>(page, "sEdit1");
    sEdit1->setReadOnly(true);
    sEdit1->setFont(PixelFont(font(), 32));
    UserMove = MakeButton(page, "UserMove", QString());

    placements_.insert(placements_.end(), {
        {LabelAboutComp, {300, 4, 143, 18}, Top | Right},
        {sLabel1, {446, 4, 146, 18}, Top | Right},
        {FindComputerList, {300, 24, 143, 240}, Top | Right | Bottom},
        {FindUserList, {446, 24, 146, 240}, Top | Right | Bottom},
        {Gamers, {4, 290, 180, 22}, Left | Bottom},
        {GamerAddButton, {4, 316, 140, 28}, Left | Bottom},
        {GamerEditButton, {150, 316, 140, 28}, Left | Bottom},
        {NewGame, {4, 350, 140, 28}, Left | Bottom},
        {sEdit1, {150, 350, 100, 44}, Left | Bottom},
        {UserMove, {254, 350, 40, 44}, Left | Bottom},
        {DescrtiptionMemo, {300, 270, 292, 146}, Left | Right | Bottom},
    });
}

void TMainForm::CreateAboutTab()
{
    QWidget* page = About;
    Browser = Make<ManualBrowser>(page, "Browser");
    AuthorLabel = Make<QLabel>(page, "AuthorLabel");
    AuthorLabel->setText(QStringLiteral("Сайт программы:"));
    auto* siteUrl = Make<LinkLabel>(page, "SiteUrl");
    SiteUrl = siteUrl;
    SiteUrl->setText(QString::fromUtf8(ProgramSiteUrl));
    connect(siteUrl, &LinkLabel::Click, this, [this] { SiteUrlClick(SiteUrl); });
    SiteUrl->setCursor(Qt::PointingHandCursor);
    QPalette linkColors = SiteUrl->palette();
    linkColors.setColor(QPalette::WindowText, Qt::blue);
    SiteUrl->setPalette(linkColors);
    SiteUrl->installEventFilter(this);

    placements_.insert(placements_.end(), {
        {Browser, {0, 0, 594, 394}, Left | Top | Right | Bottom},
        {AuthorLabel, {6, 398, 100, 18}, Left | Bottom},
        // As wide as its text: the blank beside the text is no part of the link.
        {SiteUrl, {108, 398, SiteUrl->sizeHint().width(), 18}, Left | Bottom},
    });
}

void TMainForm::ConnectHandlers()
{
    auto* findList = static_cast<ListBox*>(FindList);
    auto* excludeList = static_cast<ListBox*>(ExcludeList);
    auto* searchWords = static_cast<ListBox*>(SearchWords);
    auto* findUserList = static_cast<ListBox*>(FindUserList);
    auto* findComputerList = static_cast<ListBox*>(FindComputerList);

    // Board tab.
    // The check boxes follow their state however it changes: a click, a key, or the toggle
    // action of assistive technology (which does not click).
    connect(ShowBestMove, &QCheckBox::toggled, this, [this] { ShowBestMoveClick(ShowBestMove); });
    connect(Search, &QPushButton::clicked, this, [this] { SearchClick(Search); });
    connect(OnTop, &QCheckBox::toggled, this, [this] { OnTopClick(OnTop); });
    connect(findList, &ListBox::Click, this, [this, findList] { FindListClick(findList); });
    connect(findList, &ListBox::DblClick, this, [this, findList] { FindListDblClick(findList); });
    connect(excludeList, &ListBox::Click, this, [this, excludeList] { ExcludeListClick(excludeList); });
    ExcludeList->installEventFilter(this);
    ExcludeEdit->installEventFilter(this);
    connect(ClearGrid, &QPushButton::clicked, this, [this] { ClearGridClick(ClearGrid); });
    connect(ClearFinds, &QPushButton::clicked, this, [this] { ClearFindsClick(ClearFinds); });
    connect(ClearExclude, &QPushButton::clicked, this, [this] { ClearExcludeClick(ClearExclude); });
    // Every change of the text runs the size change; so does choosing an item from the list,
    // also when the item's text is already there (the board is rebuilt all the same). A choice
    // that changed the text has run the change already and does not run it twice.
    connect(BoardSize, &QComboBox::editTextChanged, this, [this] {
        boardSizeTextChanged_ = true;
        BoardSizeChange(BoardSize);
    });
    connect(BoardSize, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!boardSizeTextChanged_) BoardSizeChange(BoardSize);
        boardSizeTextChanged_ = false;
    });
    BoardSize->view()->installEventFilter(this);
    // A wheel turned over the size box or the depth box, on its way elsewhere, must not pick
    // a size (which rebuilds the board) or a depth: they take the wheel only with the focus.
    for (QComboBox* box : {BoardSize, DeepLevel}) {
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
    }
    connect(AddExclude, &QPushButton::clicked, this, [this] { AddExcludeClick(AddExclude); });
    connect(ProcessAbort, &QPushButton::clicked, this, [this] { ProcessAbortClick(ProcessAbort); });
    connect(UnSelect, &QPushButton::clicked, this, [this] { UnSelectClick(UnSelect); });

    // Dictionary tab.
    connect(DictWord, &QLineEdit::textChanged, this, [this] { DictWordChange(DictWord); });
    connect(searchWords, &ListBox::Click, this, [this, searchWords] { SearchWordsClick(searchWords); });
    connect(searchWords, &ListBox::DblClick, this, [this, searchWords] { SearchWordsDblClick(searchWords); });
    connect(WriteToDict, &QPushButton::clicked, this, [this] { WriteToDictClick(WriteToDict); });
    connect(RemoveFromDict, &QPushButton::clicked, this, [this] { RemoveFromDictClick(RemoveFromDict); });
    connect(SaveDictionary, &QPushButton::clicked, this, [this] {
        if (!LookAheadRunning()) SaveDictionaryClick(SaveDictionary);
    });

    // Game tab: its lists share the handlers of the board tab's lists.
    connect(GamerAddButton, &QPushButton::clicked, this, [this] { GamerAddButtonClick(GamerAddButton); });
    connect(GamerEditButton, &QPushButton::clicked, this, [this] { GamerEditButtonClick(GamerEditButton); });
    connect(NewGame, &QPushButton::clicked, this, [this] { NewGameClick(NewGame); });
    connect(findUserList, &ListBox::Click, this, [this, findUserList] { ExcludeListClick(findUserList); });
    FindUserList->installEventFilter(this);
    connect(findComputerList, &ListBox::Click, this, [this, findComputerList] { FindListClick(findComputerList); });

    // A tab page's OnShow runs each time it becomes the visible page.
    connect(BodyPages, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget* page = BodyPages->widget(index);
        if (page == DictEdit) DictEditShow(DictEdit);
        if (page == About) AboutShow(About);
    });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize && (watched == HelpTab || watched == DictEdit || watched == About)) {
        if (watched == HelpTab) GameSheet->resize(HelpTab->size());
        PlaceControls();
        return false;
    }
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        VirtualKey key = VirtualKeyOf(*keyEvent);
        if (type == QEvent::KeyPress && watched == ExcludeEdit) {
            ExcludeEditKeyDown(ExcludeEdit, key, keyEvent->modifiers());
        } else if (type == QEvent::KeyPress && (watched == ExcludeList || watched == FindUserList)) {
            ExcludeListKeyDown(watched, key, keyEvent->modifiers());
        } else if (type == QEvent::KeyRelease && watched == DictWord) {
            DictWordKeyUp(DictWord, key, keyEvent->modifiers());
        }
        return false;
    }
    if (type == QEvent::Wheel && (watched == BoardSize || watched == DeepLevel))
        return !static_cast<QWidget*>(watched)->hasFocus();
    // The list opens: what was typed before does not count as a change made by the choice.
    if (type == QEvent::Show && watched == BoardSize->view()) boardSizeTextChanged_ = false;
    if (type == QEvent::MouseButtonRelease && watched == DictWord) DictWordClick(DictWord);
    if (watched == SiteUrl && (type == QEvent::Enter || type == QEvent::Leave))
        ShowSiteUrlFont(type == QEvent::Enter);
    return false;
}

void TMainForm::PlaceControls()
{
    for (const Placement& placement : placements_) {
        const QWidget* page = placement.control->parentWidget();
        const int growX = page->width() - DesignedPageWidth;
        const int growY = page->height() - DesignedPageHeight;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        PlaceOnAxis(placement.designed.left(), placement.designed.width(), placement.edges & Left,
                    placement.edges & Right, growX, left, width);
        PlaceOnAxis(placement.designed.top(), placement.designed.height(), placement.edges & Top,
                    placement.edges & Bottom, growY, top, height);
        placement.control->setGeometry(left, top, width, height);
    }
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    BodyPages->setGeometry(rect());
}

// A window manager frames the window only once it is shown, and the platform may report the
// frame as late as the window's first paint: the board's outer size is applied again then.
bool TMainForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Paint) ApplyOuterSize();
    return handled;
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ApplyOuterSize();
    if (firstShowDone_) return;
    firstShowDone_ = true;
    PaintOnceUnseen();
    if (const QScreen* desktop = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }
    KeepOnScreen();
}

// The window's first paint takes a while: it rasterises the glyphs of every font and the
// style's images. Done here, while the show has not reached the window manager, it no longer
// leaves an empty (black) client area inside the new frame meanwhile; the real first paint then
// finds all of that ready.
void TMainForm::PaintOnceUnseen()
{
    QPixmap canvas(size());
    render(&canvas);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    FormClose(this);
    event->accept();
}

// The outer size where the platform reports the window frame; otherwise the frame that Qt
// reports (none) is added to the client size, so the client takes the whole size. A window
// not shown yet has no frame: the size is applied again once the frame is known (see
// event()). The client is never narrower than designed: the controls along the bottom would
// run into each other.
void TMainForm::SetOuterSize(int width, int height)
{
    outerSize_ = QSize(width, height);
    ApplyOuterSize();
}

// A frame, once known, counts until another is known: a window manager takes it away while it
// puts the window into full screen (which may be reported before the state itself), and the
// client then keeps its size instead of taking the whole outer size.
void TMainForm::ApplyOuterSize()
{
    if (const QWindow* window = windowHandle(); window != nullptr && !window->frameMargins().isNull())
        frame_ = window->frameMargins();
    if (outerSize_.isEmpty() || (windowState() & RefusedWindowStates)) return;
    const QSize client(std::max(outerSize_.width() - frame_.left() - frame_.right(), DesignedClientWidth),
                       outerSize_.height() - frame_.top() - frame_.bottom());
    if (client == size() && client == minimumSize()) return;
    setFixedSize(client);
    KeepOnScreen();
}

// The window has a fixed size, so it can be neither maximised nor put into full screen. A window
// manager that does so all the same (it may offer full screen to any window) is told at once to
// take the state back, and puts the window back where it was; its size was never changed
// meanwhile (see ApplyOuterSize).
void TMainForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !(windowState() & RefusedWindowStates)) return;
    setWindowState(windowState() & ~RefusedWindowStates);
}

// The whole window on the screen's available area: moved up and left as far as it must, and
// never past the area's top-left corner, which stays visible when the window is the larger.
void TMainForm::KeepOnScreen()
{
    const QScreen* desktop = screen();
    if (desktop == nullptr || !isVisible()) return;
    const QRect area = desktop->availableGeometry();
    const QRect frame = frameGeometry();
    const int left = std::max(std::min(frame.left(), area.right() + 1 - frame.width()), area.left());
    const int top = std::max(std::min(frame.top(), area.bottom() + 1 - frame.height()), area.top());
    if (QPoint(left, top) != frame.topLeft()) move(left, top);
}

// The stays-on-top hint goes to the existing native window, so the window is not recreated
// and keeps its position and size.
void TMainForm::OnTopClick(QObject* /*Sender*/)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, OnTop->isChecked());
    if (QWindow* window = windowHandle()) {
        overrideWindowFlags(flags);
        window->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
    // Moved into the layer above the others, the window comes out on top of that layer, above
    // its own keyboard too, which must stay in front of it.
    if (KeyboardForm != nullptr && KeyboardForm->isVisible()) KeyboardForm->raise();
}
