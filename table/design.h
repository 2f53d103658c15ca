// The window's design: every control's place and size in twips, its
// colours, caption, font, alignment, border and state when the window opens.
#pragma once

#include <array>
#include <string_view>

#include "category.h"

namespace quibo::design {

// Places and sizes are in twips; 15 twips make one pixel at 96 dots per inch.
inline constexpr int twipsperpixel = 15;
constexpr int pixels(int twips)
{
    return twips / twipsperpixel;
}

struct Rect {
    int left, top, width, height; // twips
};

struct Rgb {
    int red, green, blue;
};

inline constexpr Rgb black {0, 0, 0};
inline constexpr Rgb yellow {255, 255, 0};
inline constexpr Rgb blue {0, 0, 255};
inline constexpr Rgb orange {255, 128, 0};
inline constexpr Rgb green {0, 255, 0};
inline constexpr Rgb red {255, 0, 0};
inline constexpr Rgb magenta {255, 0, 255};
inline constexpr Rgb darkred {128, 0, 0};
inline constexpr Rgb cyan {0, 255, 255};
inline constexpr Rgb standardtext = black;

struct Font {
    std::string_view family;
    double points;
    bool italic;
};

// The face and size of every button and of the labels that name no font.
inline constexpr Font defaultfont {"MS Sans Serif", 8.25, false};
inline constexpr Font titlefont {"Arial Black", 36, true};
inline constexpr Font creditfont {"Arial Black", 12, true};
inline constexpr Font lockedfont {"MS Sans Serif", 9.75, false};
inline constexpr Font throwfont {"MS Sans Serif", 13.5, false};

enum class Kind { label, button, picture };
enum class Align { left, centre };

// One control, or one control array of `count` members indexed from 0.
struct Control {
    std::string_view name;
    Kind kind;
    int count;
    Rect (*place)(int i);
    Rgb back;
    Rgb fore;
    std::string_view (*caption)(int i);
    Font font;
    Align align;
    bool border;
    bool (*shown)(int i);
    bool enabled;
};

// The six picture columns, one box width (1935) plus 105 twips apart.
inline constexpr std::array<int, 6> columnlefts {120, 2160, 4200, 6240, 8280, 10320};
inline constexpr int picturecount = 36;

// Column k holds the boxes 6k to 6k + 5, stacked at one place.
constexpr int columnof(int box)
{
    return box / 6;
}

// Score-sheet rows: the upper six, then a gap and the bonus row, then the lower nine.
constexpr int sheetrowtop(int i)
{
    return i < 6 ? 3360 + 240 * i : 5280 + 240 * (i - 6);
}

// The boxes shown on the start screen: faces 1 to 6 from left to right.
inline constexpr std::array<int, 6> startpictures {0, 10, 15, 20, 25, 30};
constexpr bool startpicture(int box)
{
    for (int b : startpictures) {
        if (b == box)
            return true;
    }
    return false;
}

inline constexpr std::array<std::string_view, 5> lockcaptions {
    "Lock&1", "Lock&2", "Lock&3", "Lock&4", "Lock&5"};
inline constexpr std::array<std::string_view, 3> throwcaptions {
    "1st throw", "2nd throw", "3rd throw"};

inline constexpr std::string_view lblqoxcaption = "A Qox game";
inline constexpr std::string_view lblwrittencaption = "Written with Qt";

constexpr bool always(int)
{
    return true;
}
constexpr bool never(int)
{
    return false;
}
constexpr std::string_view none(int)
{
    return {};
}

// clang-format off
inline constexpr Control lblotsikko{"lblotsikko", Kind::label, 1,
    [](int) { return Rect{4680, 120, 2895, 975}; },
    black, yellow, [](int) { return std::string_view("QUIBO"); },
    titlefont, Align::left, false, always, true};

inline constexpr Control pic1{"pic1", Kind::picture, picturecount,
    [](int i) { return Rect{columnlefts[columnof(i)], 1320, 1935, 1935}; },
    black, black, none,
    defaultfont, Align::left, false, startpicture, true};

inline constexpr Control lbllocked{"lbllocked", Kind::label, 5,
    [](int i) { return Rect{columnlefts[i], 3360, 1815, 255}; },
    blue, standardtext, [](int) { return std::string_view("LOCKED"); },
    lockedfont, Align::centre, false, never, true};

inline constexpr Control cmd1{"cmd1", Kind::button, 5,
    [](int i) { return Rect{columnlefts[i], 3720, 1815, 375}; },
    orange, standardtext, [](int i) { return lockcaptions[i]; },
    defaultfont, Align::centre, false, never, true};

inline constexpr Control cmdthrow{"cmdthrow", Kind::button, 1,
    [](int) { return Rect{120, 4200, 9975, 375}; },
    yellow, standardtext, [](int) { return std::string_view("&Throw!"); },
    defaultfont, Align::centre, false, never, true};

inline constexpr Control lblheitto{"lblheitto", Kind::label, 3,
    [](int i) { return Rect{120, 4920 + 480 * i, 1455, 375}; },
    green, standardtext, [](int i) { return throwcaptions[i]; },
    throwfont, Align::centre, false, never, true};

inline constexpr Control cmdstart{"cmdstart", Kind::button, 1,
    [](int) { return Rect{4200, 4920, 3855, 855}; },
    green, standardtext, [](int) { return std::string_view("&Start playing"); },
    defaultfont, Align::centre, false, always, true};

inline constexpr Control cmdnew{"cmdnew", Kind::button, 1,
    [](int) { return Rect{4200, 5880, 1815, 855}; },
    magenta, standardtext, [](int) { return std::string_view("&New game"); },
    defaultfont, Align::centre, false, never, true};

inline constexpr Control cmdquit{"cmdquit", Kind::button, 1,
    [](int) { return Rect{4200, 7800, 1815, 375}; },
    darkred, standardtext, [](int) { return std::string_view("&Quit"); },
    defaultfont, Align::centre, false, never, true};

inline constexpr Control lblscores{"lblscores", Kind::label, categorycount,
    [](int i) { return Rect{10320, sheetrowtop(i), 975, 255}; },
    cyan, standardtext, [](int i) { return categorycaptions[i]; },
    defaultfont, Align::left, true, never, true};

inline constexpr Control cmdscore{"cmdscore", Kind::button, categorycount,
    [](int i) { return Rect{11280, sheetrowtop(i), 255, 255}; },
    cyan, standardtext, none,
    defaultfont, Align::centre, false, never, false};

inline constexpr Control lblscores2{"lblscores2", Kind::label, categorycount,
    [](int i) { return Rect{11520, sheetrowtop(i), 735, 255}; },
    cyan, standardtext, none,
    defaultfont, Align::left, true, never, true};

inline constexpr Control lblbonus{"lblbonus", Kind::label, 1,
    [](int) { return Rect{10320, 4920, 975, 255}; },
    cyan, standardtext, [](int) { return std::string_view("Bonus"); },
    defaultfont, Align::left, true, never, true};

inline constexpr Control lblbonus2{"lblbonus2", Kind::label, 1,
    [](int) { return Rect{11520, 4920, 735, 255}; },
    cyan, standardtext, none,
    defaultfont, Align::left, true, never, true};

inline constexpr Control lbltotal{"lbltotal", Kind::label, 1,
    [](int) { return Rect{10320, 7560, 975, 255}; },
    cyan, standardtext, [](int) { return std::string_view("Total"); },
    defaultfont, Align::left, true, never, true};

inline constexpr Control lbltotal2{"lbltotal2", Kind::label, 1,
    [](int) { return Rect{11520, 7560, 735, 255}; },
    cyan, standardtext, none,
    defaultfont, Align::left, true, never, true};

inline constexpr Control lblqox{"lblqox", Kind::label, 1,
    [](int) { return Rect{120, 7920, 1935, 375}; },
    black, green, [](int) { return lblqoxcaption; },
    creditfont, Align::left, false, always, true};

inline constexpr Control lblwritten{"lblwritten", Kind::label, 1,
    [](int) { return Rect{9000, 7920, 3135, 375}; },
    black, green, [](int) { return lblwrittencaption; },
    creditfont, Align::left, false, always, true};
// clang-format on

// The window itself: caption, client size and background.
inline constexpr std::string_view windowcaption = "QUIBO";
inline constexpr Rect client {0, 0, 12330, 8385};
inline constexpr Rgb windowback = black;

// Timer1 fires every 10 milliseconds for the life of the window.
inline constexpr int timerinterval = 10;

} // namespace quibo::design
