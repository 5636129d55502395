/*
 * Converts a description to the memo's text and back. Carriage returns swap with "␍" both ways,
 * and on the way back each line or paragraph separator becomes a blank.
 */
#include "ui/memo_description.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

constexpr QChar CarriageReturn = u'\r';
constexpr QChar CarriageReturnSign = u'\u240D';

}   // namespace

QString MemoTextOfDescription(const QString& description)
{
    QString text = description;
    return text.replace(CarriageReturn, CarriageReturnSign);
}

QString DescriptionOfMemo(const QPlainTextEdit& memo)
{
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u' ');
    text.replace(QChar::LineSeparator, u' ');
    return text.replace(CarriageReturnSign, CarriageReturn);
}
