// Helpers shared by the window's tests: a scripted random source and a
// listing of the controls that are shown.
#pragma once

#include <array>

#include <QStringList>
#include <QWidget>

#include "randomdraw.h"

namespace quibo::test {

// Hands out the same five draws on every tick, die 1 to die 5, so the
// rolling values stay what the test set whether or not the real timer ticks.
class ScriptedRandom final : public RandomSource {
public:
    // Draws that roll these faces (1..6), each in the middle of its sixth.
    void setfaces(const std::array<int, 5> &faces)
    {
        for (std::size_t i = 0; i < faces.size(); ++i)
            draws_[i] = (faces[i] - 1 + 0.5) / 6.0;
    }
    void setdraws(const std::array<double, 5> &draws) { draws_ = draws; }

    double draw() override
    {
        const double r = draws_[next_];
        next_ = (next_ + 1) % draws_.size();
        return r;
    }

private:
    std::array<double, 5> draws_ {};
    std::size_t next_ = 0;
};

// Object names of the window's controls whose Visible is true, sorted.
inline QStringList shownnames(const QWidget &window)
{
    QStringList names;
    for (const QWidget *w : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->isHidden())
            names << w->objectName();
    }
    names.sort();
    return names;
}

} // namespace quibo::test
