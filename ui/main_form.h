#pragma once
// The main window: the board tab with its cells, result and exclusion lists, the dictionary
// editor tab, the hidden game tab and the manual tab. Its handlers are spread over
// main_form_*.cpp, one file per concern; the controls are public members under their names.
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <string>
#include <vector>

#include "engine/course.h"
#include "engine/dictionary.h"
#include "engine/dictionary_file.h"
#include "ui/gamers_data.h"
#include "ui/virtual_key.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class TEdit;

// The address that the manual tab's link opens.
extern const char* const ProgramSiteUrl;

class TMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TMainForm(QObject* owner = nullptr);
    ~TMainForm() override;

    // Start-up and shut-down.
    void FormCreate(QObject* Sender);
    void FormClose(QObject* Sender);

    // Board cells and keyboard entry.
    void CreateBoard(int n, QWidget* parent, bool hideForm, std::vector<TEdit*>& cells);
    void CreateHelperBoard();
    void CellChange(QObject* Sender);
    void GridBodyKeyDown(QObject* Sender, VirtualKey& Key, Qt::KeyboardModifiers Shift);
    void CellDblClick(QObject* Sender);
    void ClearGridClick(QObject* Sender);
    void BoardSizeChange(QObject* Sender);
    void OnTopClick(QObject* Sender);

    // Search workflow and result list.
    void SearchClick(QObject* Sender);
    void ShowFoundWithEfficiency();
    void CalcEfficiency();
    void FindListClick(QObject* Sender);
    void FindListDblClick(QObject* Sender);
    void UnSelectClick(QObject* Sender);
    void ProcessAbortClick(QObject* Sender);
    void ShowBestMoveClick(QObject* Sender);
    void ClearFindsClick(QObject* Sender);
    // True while the efficiency look-ahead runs; the search, the size change and the
    // dictionary save are refused meanwhile.
    bool LookAheadRunning() const { return lookAheadRunning_; }
    // The look-ahead lets queued events through at most this often (zero: at every chance); an
    // idle pass of the queue costs a system call, and the look-ahead offers millions of them.
    std::chrono::milliseconds LookAheadPumpInterval{5};

    // Dictionary file.
    void LoadDictionary();
    // False when the file could not be written; it then keeps its previous content.
    bool StoreDictionary();

    // State file.
    bool LoadSnapshot();
    bool SaveSnapshot();

    // Exclusion list.
    void AddExcludeClick(QObject* Sender);
    void ClearExcludeClick(QObject* Sender);
    void ExcludeEditKeyDown(QObject* Sender, VirtualKey& Key, Qt::KeyboardModifiers Shift);
    void ExcludeListKeyDown(QObject* Sender, VirtualKey& Key, Qt::KeyboardModifiers Shift);
    void ExcludeListClick(QObject* Sender);

    // Dictionary editor.
    void DictWordChange(QObject* Sender);
    void DictWordClick(QObject* Sender);
    void DictWordKeyUp(QObject* Sender, VirtualKey& Key, Qt::KeyboardModifiers Shift);
    void SearchWordsClick(QObject* Sender);
    void SearchWordsDblClick(QObject* Sender);
    void WriteToDictClick(QObject* Sender);
    void RemoveFromDictClick(QObject* Sender);
    void SaveDictionaryClick(QObject* Sender);
    void DictEditShow(QObject* Sender);

    // Manual tab.
    void AboutShow(QObject* Sender);
    void SiteUrlClick(QObject* Sender);
    // The link's look: its normal font, or its hover font while the pointer is over it.
    void ShowSiteUrlFont(bool hover);

    // Game tab.
    void GamerAddButtonClick(QObject* Sender);
    void GamerEditButtonClick(QObject* Sender);
    void NewGameClick(QObject* Sender);
    void CreateGameBoard(int n);
    void ClearGameBoard(int n);

    // The page control and its tabs.
    QTabWidget* BodyPages = nullptr;
    QWidget* HelpTab = nullptr;
    QWidget* DictEdit = nullptr;
    QWidget* GameSheet = nullptr;
    QWidget* About = nullptr;

    // Board tab.
    QCheckBox* ShowBestMove = nullptr;
    QPushButton* Search = nullptr;
    QCheckBox* OnTop = nullptr;
    QListWidget* FindList = nullptr;
    QListWidget* ExcludeList = nullptr;
    QLineEdit* ExcludeEdit = nullptr;
    QPlainTextEdit* DescriptionText = nullptr;
    QPushButton* ClearGrid = nullptr;
    QPushButton* ClearFinds = nullptr;
    QPushButton* ClearExclude = nullptr;
    QComboBox* BoardSize = nullptr;
    QPushButton* AddExclude = nullptr;
    QProgressBar* Progress = nullptr;
    QComboBox* DeepLevel = nullptr;
    QPushButton* ProcessAbort = nullptr;
    QPushButton* UnSelect = nullptr;

    // Dictionary tab.
    QLineEdit* DictWord = nullptr;
    QPlainTextEdit* DictDescription = nullptr;
    QPushButton* WriteToDict = nullptr;
    QPushButton* RemoveFromDict = nullptr;
    QPushButton* SaveDictionary = nullptr;
    QListWidget* SearchWords = nullptr;
    QLabel* InfoByAction = nullptr;

    // Game tab (hidden).
    QLabel* LabelAboutComp = nullptr;
    QLabel* sLabel1 = nullptr;
    QPushButton* GamerAddButton = nullptr;
    QPushButton* GamerEditButton = nullptr;
    QPushButton* NewGame = nullptr;
    QListWidget* FindUserList = nullptr;
    QListWidget* FindComputerList = nullptr;
    QPlainTextEdit* DescrtiptionMemo = nullptr;
    QComboBox* Gamers = nullptr;
    QLineEdit* sEdit1 = nullptr;
    QPushButton* UserMove = nullptr;

    // Manual tab.
    QTextBrowser* Browser = nullptr;
    QLabel* AuthorLabel = nullptr;
    QLabel* SiteUrl = nullptr;

    // The window's own data, in declaration order.
    Dictionary Dict;
    DescriptionMap Descriptions;
    int CurrentBoardSize = 0;
    std::string MembersPath;
    int FullBoardSize = 0;
    std::vector<TEdit*> HelperCells;
    std::vector<TEdit*> GameCells;
    std::vector<Course> FoundCourses;
    GamersData GamerList;
    std::string DictPath;
    std::string AppDir;
    bool SearchRunning = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placement;   // a control's designed rectangle and the page edges it keeps

    void CreateControls();
    void CreateBoardTab();
    void CreateDictionaryTab();
    void CreateGameTab();
    void CreateAboutTab();
    void ConnectHandlers();
    void PlaceControls();
    void SetOuterSize(int width, int height);
    void ApplyOuterSize();
    void KeepOnScreen();
    void PaintOnceUnseen();
    void FitWindowToBoard(int n);
    void SetLookAheadControls(bool running);

    std::vector<Placement> placements_;
    int findListUpdateDepth_ = 0;
    bool lookAheadRunning_ = false;
    QPointer<QWidget> focusLeftBySearch_;   // where the focus went when Поиск was held off
    bool firstShowDone_ = false;
    QSize outerSize_;   // the outer size the board asks for; empty while the designed size holds
    QMargins frame_;    // the window frame last reported; none until the window manager frames it
    bool boardSizeTextChanged_ = false;   // BoardSize's text changed since its list last opened
};

// Deletes the state file beside the executable when it exists: true when there was one (also
// when it could not be deleted), false when there was none.
bool DeleteSnapshot();

// Refills the game tab's player combo box from the main window's player list.
void RefreshGamersList();

// Empties the cells of a board of full side F (border ring included): black on white, the
// border cells "#" again.
void ClearBoardCells(const std::vector<TEdit*>& cells, int full);

// The part of a result row before its first blank or tab (the whole row when it has neither).
std::string FirstWord(const std::string& row);

// Colours a move on the cells: its path green, its added cell red with the added letter, both
// on sky blue. Every earlier highlight (and its added letter) is removed first; an empty move
// only removes it.
void HighlightCourse(const Course* course, int fullBoardSize, std::vector<TEdit*>* cells);
