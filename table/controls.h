// The window's three kinds of control: a command button painted in its
// back colour, an opaque label and a picture box holding a die face. Their
// run-time properties are Visible, Enabled, BackColor and Caption.
#pragma once

#include <QPushButton>
#include <QWidget>

#include "design.h"

namespace quibo {

QColor tocolor(design::Rgb rgb);
QString totext(std::string_view text);

// A button whose whole face shows its back colour. It is clicked by the
// mouse, its access key (at once), Space, and Enter (pressed, then released).
// It raises clicked() only while it is shown and enabled.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget *parent);

    void setBackColor(design::Rgb rgb);
    design::Rgb backColor() const;

signals:
    // The button's Click event.
    void Click();

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    bool enterdown_ = false;
};

// A label filled with its back colour, with an optional single border; the
// caption starts at its top edge, inside the border. It never takes the focus.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget *parent);

    void setCaption(std::string_view caption);
    QString caption() const { return caption_; }

    void setBorder(bool border);
    void setAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString caption_;
    bool border_ = false;
    Qt::Alignment alignment_ = Qt::AlignTop | Qt::AlignLeft;
};

// A box that shows one die face from its top-left corner on black. It takes
// the focus; no key does anything here.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(int face, QWidget *parent);

    int face() const { return face_; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int face_;
};

// Builds member i of a designed control, placed, coloured, captioned and in
// its opening state.
void applydesign(QWidget *control, const design::Control &d, int i);

} // namespace quibo
