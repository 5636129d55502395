// The files beside the executable as a user's system may leave them: symbolic links, a named
// pipe or a device under a file's name, the temporary files of a save that was killed, and a
// file-size limit.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/dictionary_file.h"
#include "support/krovena_fixture.h"
#include "ui/application.h"
#include "ui/cell_edit.h"
#include "ui/main_form.h"

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// A named pipe (opening it for reading waits for a writer) or a link to /dev/zero (reading it
// never ends) under the name.
void MakeSpecialFile(const KrovenaFixture& program, const QString& name, const QString& kind)
{
    const QByteArray path = QFile::encodeName(program.PathOf(name));
    if (kind == "pipe") {
        QVERIFY(::mkfifo(path.constData(), 0600) == 0);
    } else {
        QVERIFY(::symlink("/dev/zero", path.constData()) == 0);
    }
}

void AddSpecialKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << QStringLiteral("pipe");
    QTest::newRow("link to /dev/zero") << QStringLiteral("zero");
}

// A process id that no process holds any more: a child that has ended and been waited for.
QString EndedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return QString::number(child);
}

void StartProgram(KrovenaFixture& program)
{
    program.CreateWindows();
    program.Form().ShowBestMove->setChecked(false);
}

void WriteWord(TMainForm& form, const QString& word, const QString& description)
{
    form.BodyPages->setCurrentWidget(form.DictEdit);
    form.DictWord->setText(word);
    form.DictDescription->setPlainText(description);
    QTest::mouseClick(form.WriteToDict, Qt::LeftButton);
}

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
    return items;
}

}   // namespace

class ProgramFilesTest : public QObject {
    Q_OBJECT

private slots:
    void stateFileThatIsNoFileGivesTheDefaultBoard_data() { AddSpecialKinds(); }
    void stateFileThatIsNoFileGivesTheDefaultBoard();
    void dictionaryThatIsNoFileEndsTheProgram_data() { AddSpecialKinds(); }
    void dictionaryThatIsNoFileEndsTheProgram();
    void playerListAndManualThatAreNoFilesCountAsMissing_data() { AddSpecialKinds(); }
    void playerListAndManualThatAreNoFilesCountAsMissing();
    void savesWriteThroughSymbolicLinks();
    void leftoverTemporaryFilesGoAtStart();
    void fileSizeLimitFailsTheSavesAndTheProgramGoesOn();
};

void ProgramFilesTest::stateFileThatIsNoFileGivesTheDefaultBoard()
{
    QFETCH(QString, kind);
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}});
    MakeSpecialFile(program, "snapshot.data", kind);
    StartProgram(program);
    TMainForm& form = program.Form();
    QCOMPARE(form.CurrentBoardSize, 5);
    QCOMPARE(form.HelperCells.size(), size_t{49});
    QCOMPARE(program.Cell(0, 0)->text(), QStringLiteral("#"));

    // The search writes no state over it, and says nothing.
    MessageBoxCloser boxes;
    program.SetBoard({"КО"});
    QTest::mouseClick(form.Search, Qt::LeftButton);
    QCOMPARE(Items(form.FindList), (QStringList{"КОТ", "КОТ", ""}));
    QVERIFY(!boxes.Seen());
    const QFileInfo left(program.PathOf("snapshot.data"));
    QVERIFY(kind == "pipe" ? !left.isSymLink() && !left.isFile() : left.isSymLink());
}

void ProgramFilesTest::dictionaryThatIsNoFileEndsTheProgram()
{
    QFETCH(QString, kind);
    KrovenaFixture program;
    MakeSpecialFile(program, "dict.txt", kind);
    MessageBoxCloser closer;
    int exitCode = -1;
    try {
        program.CreateWindows();
    } catch (const ProgramExit& request) {
        exitCode = request.ExitCode();
    }
    QCOMPARE(exitCode, 1);
    QCOMPARE(closer.Text(), "Не могу найти или открыть файл : " + program.PathOf("dict.txt"));
}

void ProgramFilesTest::playerListAndManualThatAreNoFilesCountAsMissing()
{
    QFETCH(QString, kind);
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}});
    MakeSpecialFile(program, "members.info", kind);
    MakeSpecialFile(program, "help.html", kind);
    StartProgram(program);
    TMainForm& form = program.Form();
    QVERIFY(form.GamerList.gamers.empty());

    form.BodyPages->setCurrentWidget(form.About);
    QVERIFY2(form.Browser->toPlainText().contains(program.PathOf("help.html")), qPrintable(form.Browser->toPlainText()));
}

// The link stays, the file at its end is what is written, and the next start reads it.
void ProgramFilesTest::savesWriteThroughSymbolicLinks()
{
    KrovenaFixture program;
    QVERIFY(QDir(program.Dir()).mkdir("data"));
    program.WriteDictionary({{"КОТ", "зверь"}});
    QVERIFY(QFile::rename(program.PathOf("dict.txt"), program.PathOf("data/words.txt")));
    QVERIFY(QFile::link("data/words.txt", program.PathOf("dict.txt")));
    QVERIFY(QFile::link("data/state.ini", program.PathOf("snapshot.data")));
    StartProgram(program);
    TMainForm& form = program.Form();

    WriteWord(form, "ёж", "колючий");
    QTest::mouseClick(form.SaveDictionary, Qt::LeftButton);
    QCOMPARE(form.InfoByAction->text(), QStringLiteral("Информация сохранена"));
    QCOMPARE(ReadFile(program.PathOf("data/words.txt")),
             QByteArray::fromStdString(EncodeBytes(FormatDictionaryText(form.Descriptions))));

    form.BodyPages->setCurrentWidget(form.HelpTab);
    program.SetBoard({"", "..Ж"});
    QTest::mouseClick(form.Search, Qt::LeftButton);
    QVERIFY(ReadFile(program.PathOf("data/state.ini")).startsWith("[LAST]\r\nBOARD_SIZE=5\r\n"));

    for (const char* link : {"dict.txt", "snapshot.data"}) QVERIFY(QFileInfo(program.PathOf(link)).isSymLink());
    StartProgram(program);
    QCOMPARE(program.Form().Descriptions.size(), size_t{2});
    QCOMPARE(program.Cell(2, 3)->text(), QStringLiteral("Ж"));
}

// Only the program's own names of a process that has ended go; whatever else lies there stays.
void ProgramFilesTest::leftoverTemporaryFilesGoAtStart()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}});
    const QString ended = EndedProcessId();
    const QString running = QString::number(::getpid());
    const QStringList leftovers = {"dict.txt.tmp-" + ended + "-3", "snapshot.data.tmp-" + ended + "-0"};
    const QStringList others = {"dict.txt.tmp-" + running + "-0", "dict.txt.bak", "snapshot.data.tmp-" + ended,
                                "members.info.tmp-" + ended + "-0"};
    for (const QString& name : leftovers + others) program.WriteTextFile(name, "left");
    StartProgram(program);
    for (const QString& name : leftovers) QVERIFY2(!QFileInfo::exists(program.PathOf(name)), qPrintable(name));
    for (const QString& name : others) QVERIFY2(QFileInfo::exists(program.PathOf(name)), qPrintable(name));
}

// The limit raises SIGXFSZ at the first byte written: the program lives on, the dictionary save
// says that it failed and the state file stays as the last search left it.
void ProgramFilesTest::fileSizeLimitFailsTheSavesAndTheProgramGoesOn()
{
    KrovenaFixture program;
    program.WriteDictionary({{"КОТ", "зверь"}});
    StartProgram(program);
    TMainForm& form = program.Form();
    QTest::mouseClick(form.Search, Qt::LeftButton);
    const QByteArray dictionary = ReadFile(program.PathOf("dict.txt"));
    const QByteArray state = ReadFile(program.PathOf("snapshot.data"));
    WriteWord(form, "ёж", "колючий");

    MessageBoxCloser boxes;
    {
        NoFileGrowth limit;
        QTest::mouseClick(form.SaveDictionary, Qt::LeftButton);
        form.BodyPages->setCurrentWidget(form.HelpTab);
        program.SetBoard({"КО"});
        QTest::mouseClick(form.Search, Qt::LeftButton);
    }
    QCOMPARE(form.InfoByAction->text(), QStringLiteral("Не удалось сохранить словарь"));
    QCOMPARE(ReadFile(program.PathOf("dict.txt")), dictionary);
    QCOMPARE(Items(form.FindList), (QStringList{"КОТ", "КОТ", ""}));
    QCOMPARE(ReadFile(program.PathOf("snapshot.data")), state);
    QVERIFY(!boxes.Seen());
    QCOMPARE(QDir(program.Dir()).entryList(QDir::Files).size(), 2);
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    ProgramFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_files.moc"
