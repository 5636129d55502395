#pragma once
// A description of the dictionary as the editor's memo shows it, and back. The dictionary file
// holds one entry per line, so a description holds no line break; every other byte it holds
// is kept as it is, a carriage return of its own and a no-break space included.
#include <QString>

class QPlainTextEdit;

// A memo turns a carriage return into a line break, so the description's carriage returns are
// shown as the sign "␍", which Windows-1251 lacks and so no description holds otherwise.
QString MemoTextOfDescription(const QString& description);

// The memo's text as a description: each line break becomes one blank, "␍" a carriage return
// again, and every other character stays as it is (the memo's plain text would turn a no-break
// space into a blank).
QString DescriptionOfMemo(const QPlainTextEdit& memo);
