/*
 * Draws the button frame and its caption separately, so the caption can wrap. Enter and keypad
 * Enter are handled by sending the base class a matching Space event, and its acceptance is copied
 * back.
 */
#include "ui/push_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The same key event as Space would give, auto-repeat included (the button ignores repeats).
QKeyEvent AsSpace(const QKeyEvent& event)
{
    // The keypad flag is dropped, so keypad Enter turns into a plain Space.
    return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers() & ~Qt::KeypadModifier, QStringLiteral(" "),
                     event.isAutoRepeat(), event.count());
}

}   // namespace

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {}

void PushButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the frame without text. The caption is then drawn centred and word-wrapped
    // inside the contents rectangle.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    style()->drawItemText(&painter, contents, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(),
                          caption, QPalette::ButtonText);
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    if (!IsEnter(*event)) return QPushButton::keyPressEvent(event);
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyPressEvent(&space);
    // When Space is not accepted, Enter is not accepted either, so Qt passes it on to the parent
    // as it would any unhandled key.
    event->setAccepted(space.isAccepted());
}

void PushButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!IsEnter(*event)) return QPushButton::keyReleaseEvent(event);
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}
