#include "ui/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// What assistive technology sees of the label: a link named by its text, opened by its press
// action.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) return Label()->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            emit Label()->Click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    LinkLabel* Label() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* LinkLabelAccessibility(const QString& className, QObject* object)
{
    if (className == QLatin1String("LinkLabel") && object != nullptr && object->isWidgetType())
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}

bool OpensTheLink(const QKeyEvent& event)
{
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}   // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    static const bool accessibilityInstalled = (QAccessible::installFactory(LinkLabelAccessibility), true);
    (void)accessibilityInstalled;
    setFocusPolicy(Qt::StrongFocus);
}

// A left press within the double-click time of the left press before continues the same run
// of clicks, which has opened the link already. A press of another button opens nothing and
// ends the run.
void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    const quint64 now = event->timestamp();
    const bool inARow = left && lastLeftPressTime_ &&
                        now - *lastLeftPressTime_ < static_cast<quint64>(QApplication::doubleClickInterval());
    lastLeftPressTime_ = left ? std::optional<quint64>(now) : std::nullopt;
    pressed_ = left && !inARow;
    QLabel::mousePressEvent(event);
}

// The base treats the second press as a press; here it starts no click.
void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    pressed_ = false;
}

// The label holds the mouse from the press on, so the release may come from anywhere.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit Click();
}

// A held key opens the link once, not at every repeat.
void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (!OpensTheLink(*event)) return QLabel::keyPressEvent(event);
    event->accept();
    if (!event->isAutoRepeat()) emit Click();
}

// The focus shows as the style's focus frame around the text.
void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
