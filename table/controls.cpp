/*
 * Turns design records into live Qt widgets and gives those widgets their painting and input
 * behaviour. applydesign sets up a widget that already exists: first what every control shares,
 * then the caption and, for labels, the border, chosen by the widget's actual class. Colours live
 * in the palette, which the label's painting and setBackColor both use. Access keys and Enter call
 * click() directly, and every click passes the constructor's filter before Click is emitted.
 */
#include "controls.h"

#include <QKeyEvent>
#include <QPainter>

#include "dieface.h"

namespace quibo {

QColor tocolor(design::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QString totext(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// Point sizes of the design at 96 dots per inch, as whole pixels.
QFont tofont(const design::Font &f)
{
    QFont font(totext(f.family));
    // Adding 0.5 before the cast rounds to the nearest pixel: 8.25 points give 11, 13.5 give 18.
    font.setPixelSize(static_cast<int>(f.points * 96 / 72 + 0.5));
    font.setItalic(f.italic);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    // click() ignores a disabled button but not a hidden one, hence the visibility test.
    // isHidden() looks at this button's own state, so a window not yet shown does not block it.
    connect(this, &QPushButton::clicked, this, [this] {
        if (!isHidden() && isEnabled())
            emit Click();
    });
}

void CommandButton::setBackColor(design::Rgb rgb)
{
    const QColor color = tocolor(rgb);
    if (palette().color(QPalette::Button) == color)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Button, color);
    setPalette(p);
}

design::Rgb CommandButton::backColor() const
{
    const QColor color = palette().color(QPalette::Button);
    return {color.red(), color.green(), color.blue()};
}

bool CommandButton::event(QEvent *e)
{
    // An access key clicks at once rather than through a delayed animated
    // click, so the click cannot land after the button has been hidden.
    if (e->type() == QEvent::Shortcut) {
        if (!static_cast<QShortcutEvent *>(e)->isAmbiguous()) {
            click();
            return true;
        }
    }
    return QPushButton::event(e);
}

void CommandButton::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Auto-repeats are accepted but change nothing, so holding Enter gives one click, on
        // release.
        if (!e->isAutoRepeat()) {
            enterdown_ = true;
            setDown(true);
        }
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void CommandButton::keyReleaseEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A release counts only if the press came here, not when focus arrived with Enter already
        // held. The flag is cleared before click(), whose handlers may hide the button or move the
        // focus.
        if (!e->isAutoRepeat() && enterdown_) {
            enterdown_ = false;
            setDown(false);
            click();
        }
        e->accept();
        return;
    }
    QPushButton::keyReleaseEvent(e);
}

void CommandButton::focusOutEvent(QFocusEvent *e)
{
    // The release will go to another widget, so the press is cancelled here; otherwise the button
    // would stay drawn down.
    if (enterdown_) {
        enterdown_ = false;
        setDown(false);
    }
    QPushButton::focusOutEvent(e);
}

Label::Label(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(std::string_view caption)
{
    const QString text = totext(caption);
    if (text == caption_)
        return;
    caption_ = text;
    update();
}

void Label::setBorder(bool border)
{
    border_ = border;
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect inside = rect();
    if (border_) {
        painter.setPen(palette().color(QPalette::WindowText));
        // A one-pixel outline covers one pixel more than the rectangle's size, so a 65-pixel label
        // draws a 64-pixel rectangle to keep its right and bottom edges visible.
        painter.drawRect(inside.adjusted(0, 0, -1, -1));
        inside.adjust(1, 1, -1, -1);
    }
    if (caption_.isEmpty())
        return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inside, static_cast<int>(alignment_), caption_);
}

PictureBox::PictureBox(int face, QWidget *parent)
    : QWidget(parent)
    , face_(face)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent must cover every pixel; its black fill
    // does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(QPoint(0, 0), cacheddieface(face_, devicePixelRatioF()));
}

void applydesign(QWidget *control, const design::Control &d, int i)
{
    const design::Rect r = d.place(i);
    control->setGeometry(design::pixels(r.left), design::pixels(r.top), design::pixels(r.width),
        design::pixels(r.height));
    // Array members get their index as a suffix, such as cmdscore_3; single controls keep the bare
    // name.
    control->setObjectName(
        d.count == 1 ? totext(d.name) : totext(d.name) + QLatin1Char('_') + QString::number(i));
    control->setFont(tofont(d.font));
    control->setEnabled(d.enabled);
    control->setVisible(d.shown(i));

    QPalette p = control->palette();
    // Labels fill from Window and buttons from Button, so the back colour goes into both roles.
    p.setColor(QPalette::Window, tocolor(d.back));
    p.setColor(QPalette::WindowText, tocolor(d.fore));
    p.setColor(QPalette::ButtonText, tocolor(d.fore));
    p.setColor(QPalette::Button, tocolor(d.back));
    control->setPalette(p);

    if (auto *button = qobject_cast<CommandButton *>(control)) {
        button->setText(totext(d.caption(i)));
    } else if (auto *label = qobject_cast<Label *>(control)) {
        label->setCaption(d.caption(i));
        label->setAlignment(
            Qt::AlignTop | (d.align == design::Align::centre ? Qt::AlignHCenter : Qt::AlignLeft));
        label->setBorder(d.border);
    }
}

} // namespace quibo
