// Everything with words or symbols on it. The firms are our own inventions.
#include "content/art/scenery/brushwork.h"
#include "content/art/scenery/catalogue.h"

namespace tamrin::scenery {

namespace {

constexpr unsigned kPaper = 0xfbf8ee, kInk = 0x20242c, kRed = 0xd8372d, kBlue = 0x2662b8,
                   kGreen = 0x2f8f52;
constexpr unsigned kYellow = 0xf7c931, kOrange = 0xee7f22, kNavy = 0x1d3563;

// What a board, poster or banner says and its colours, as 0xRRGGBB. Only paintPoster reads the
// slogan, so the other tables leave it empty.
struct Sign {
    const char* words;
    char32_t icon;
    unsigned ground, letters;
    const char* slogan = "";
};

// Rows stand in the order of Name, because nameBoard picks its picture by int(name). The assertion
// below checks only how many there are: two rows swapped would still compile and put the wrong
// word on a building.
constexpr Sign kNames[] = {
    {"ПРОДУКТЫ", 0xe547, kGreen, kPaper},       {"ХЛЕБ", 0xe7e9, 0x9a5a26, 0xffe9b0},
    {"АПТЕКА", 0xe548, kPaper, kGreen},         {"ЗАПЧАСТИ", 0xe8b8, kBlue, kPaper},
    {"ХОЗТОВАРЫ", 0xe869, kRed, kPaper},        {"ЦВЕТЫ", 0xe545, 0xc8488a, kPaper},
    {"ПОЧТА", 0xe0be, kNavy, kPaper},           {"САЛОН", 0xe14e, 0x6a4aa0, kPaper},
    {"УНИВЕРСАМ", 0xe8cc, kPaper, kRed},        {"ПЕЧАТЬ", 0xe865, kPaper, kBlue},
    {"КАФЕ", 0xe541, 0x6a3420, 0xffd98a},       {"БОЛЬНИЦА", 0xe548, kPaper, kRed},
    {"БАНК", 0xe84f, 0x27354a, kYellow},        {"ПОЛИЦИЯ", 0xe32a, kBlue, kPaper},
    {"ГОРСОВЕТ", 0xe7f1, 0x8e2a26, 0xffe9b0},   {"ШКОЛА № 1", 0xe80c, kNavy, kPaper},
    {"ДОМ КУЛЬТУРЫ", 0xe405, 0x8e2a26, kPaper}, {"ЗАВОД «ТАМРИН»", 0xe8b8, kNavy, kYellow},
    {"СКЛАД", 0xe558, kYellow, kInk},           {"БЕНЗИН", 0xe546, kRed, kPaper},
    {"АВТОСЕРВИС", 0xe869, kInk, kOrange},      {"АВТОБАЗА", 0xe530, kGreen, kPaper},
    {"ЛЕСОПИЛКА", 0xe3f7, 0x4a3420, 0xffe9b0},  {"ПОСТ", 0xe32a, kBlue, kPaper},
    {"КОТЕЛЬНАЯ", 0xe80e, kRed, kPaper},        {"МЕТЕО", 0xe2bd, kBlue, kPaper},
    {"ТРАКТИР", 0xe56c, 0x6a3420, 0xffd98a},    {"СУДЬИ", 0xe425, kRed, kPaper},
};
static_assert(std::size(kNames) == size_t(Name::Count));

// Used twice: paintPoster shows the whole row, paintSponsor just the icon and the words.
constexpr Sign kAdverts[] = {
    {"ТАМРИН", 0xe531, kRed, kPaper, "Довезёт всегда!"},
    {"КВАС", 0xe544, kYellow, 0x5a2c10, "Холодный. Бочковой."},
    {"РАДИО 7", 0xe03e, 0x5a3aa0, kPaper, "Музыка в дорогу"},
    {"ЦЕПКО", 0xe1b3, kInk, kYellow, "Шины на любой путь"},
    {"ЗАРЕЧЬЕ", 0xe3f7, kGreen, kPaper, "Отдых у озера"},
    {"ПЛОМБИР", 0xeb3b, 0x58b4e4, kPaper, "Как в детстве"},
    {"ИСКРА-М", 0xe3e7, kOrange, kPaper, "Заводит в мороз"},
    {"ЧАЙ", 0xe541, kPaper, kRed, "Заезжайте в гости"},
};
// Posters and sponsor boards index the same table, so both counts have to equal its length.
static_assert(std::size(kAdverts) == kPosters && kSponsors == kPosters);

/// An icon and a word in a line, on 256 x 48.
void paintBoard(Painter& p, const Sign& sign, Typeface face) {
    // The ground comes first, since it covers the whole board.
    p.fill(rgb(sign.ground));
    p.stroke(Path::rect({4, 4}, {248, 40}, 4), rgb(sign.letters, 0.55f), 1.5f);
    p.icon(sign.icon, {30, 24}, 32, rgb(sign.letters));
    // Centred on 148 and at most 186 wide, the word stays between 55 and 241: clear of the icon,
    // which ends at 46, and of the frame at 252.
    p.text(sign.words, {148, 24}, {.size = 34, .face = face, .maxWidth = 186, .spacing = 0.04f},
           rgb(sign.letters));
}

// Road signs are on 128 x 128.
constexpr Vec2 kMiddle{64, 64};

// The rim is what the smaller disc leaves uncovered, 61 - 46 = 15 wide. Give both the same colour
// for a plain disc.
void roundSign(Painter& p, unsigned rim, unsigned ground) {
    p.circle(kMiddle, 61, rgb(rim)).circle(kMiddle, 46, rgb(ground));
}

void squareSign(Painter& p, unsigned ground) {
    // The white plate shows 5 pixels round the coloured one, as its border.
    p.rect({4, 4}, {120, 120}, rgb(kPaper), 12).rect({9, 9}, {110, 110}, rgb(ground), 8);
}

void triangleSign(Painter& p, bool pointsUp) {
    // The tip and the base mirror each other about the middle: 16 and 112 pointing up, 112 and 16
    // pointing down.
    const float tip = pointsUp ? 16 : 112, base = 128 - tip;
    const Path outline = Path::polygon({{64, tip}, {117, base}, {11, base}});
    // The stroke is centred on the outline, so about 7 of its 14 pixels fall outside it. That is
    // why the corners stay well short of the sign's edge.
    p.fill(outline, rgb(kPaper)).stroke(outline, rgb(kRed), 14);
}

void speedLimit(Painter& p, const char* kmh) {
    roundSign(p, kRed, kPaper);
    p.text(kmh, kMiddle, {.size = 58}, rgb(kInk));
}

void infoSign(Painter& p, char32_t icon) {
    squareSign(p, kBlue);
    p.rect({24, 24}, {80, 80}, rgb(kPaper), 4).icon(icon, kMiddle, 68, rgb(kInk));
}

}  // namespace

// The index goes straight into the table and has to be below Name::Count.
void paintNameBoard(Painter& p, int index) { paintBoard(p, kNames[index], Typeface::Bold); }

// The index has to be below kSponsors.
void paintSponsor(Painter& p, int index) { paintBoard(p, kAdverts[index], Typeface::BlackItalic); }

// On 256 x 128. The text column starts at 105, to the right of the emblem's disc, which ends at 54
// + 42 = 96.
void paintPoster(Painter& p, int index) {
    const Sign& advert = kAdverts[index];
    // Shared by the rays, the disc and the icon, so that they stay concentric.
    const Vec2 emblem{54, 64};
    p.fill(rgb(advert.ground));
    // Faint rays behind the emblem. The farthest corner is about 212 away, so rays of 260 run off
    // the poster and their tips don't show.
    p.fill(Path::star(emblem, 260, 40, 14), rgb(0xffffff, 0.13f));
    // The icon takes the ground's colour, as if cut out of the disc.
    p.circle(emblem, 42, rgb(advert.letters)).icon(advert.icon, emblem, 60, rgb(advert.ground));
    p.text(advert.words, {174, 50}, {.size = 42, .face = Typeface::BlackItalic, .maxWidth = 136},
           rgb(advert.letters));
    p.text(advert.slogan, {174, 88}, {.size = 18, .face = Typeface::Medium, .maxWidth = 138},
           rgb(advert.letters));
    // Last, to cover the ends of the rays. The path lies on the poster's very edge, so only the
    // inner 4 of its 8 pixels show.
    p.stroke(Path::rect({0, 0}, {256, 128}), rgb(kPaper), 8, LineEnd::Square);
}

// On 512 x 64, with a chequered block at each end. The index has to be from 0 to 5. The icons are
// 0 because none is drawn here.
void paintBanner(Painter& p, int index) {
    constexpr Sign kBanners[] = {
        {"СТАРТ · START", 0, kGreen, kPaper},  {"ФИНИШ · FINISH", 0, kRed, kPaper},
        {"ТАМРИН", 0, kNavy, kYellow},         {"ДРИФТ · DRIFT", 0, kBlue, kPaper},
        {"РАЛЛИ · RALLY", 0, kOrange, kPaper}, {"ДОБРО ПОЖАЛОВАТЬ", 0, kPaper, kNavy}};
    const Sign& banner = kBanners[index];
    p.fill(rgb(banner.ground));
    // Blocks of 5 x 4 squares, from 0 to 80 and from 432 to 512. The words, at most 326 wide about
    // 256, stay between 93 and 419.
    for (const float left : {0.f, 432.f})
        for (int i = 0; i < 20; ++i) {
            const int row = i / 5, column = i % 5;
            // Parity of `i` alone makes a chequer only because a row has an odd number of squares:
            // square 0 is dark, and square 5 just below it is light. With an even number the
            // columns would come out as stripes.
            p.rect({left + 16 * float(column), 16 * float(row)}, {16, 16},
                   rgb(i % 2 ? kPaper : kInk));
        }
    p.text(banner.words, {256, 32}, {.size = 46, .face = Typeface::BlackItalic, .maxWidth = 326},
           rgb(banner.letters));
}

// An index that matches no case paints nothing.
void paintRoadSign(Painter& p, int index) {
    switch (RoadSignFace(index)) {
        case RoadSignFace::Limit40: return speedLimit(p, "40");
        case RoadSignFace::Limit60: return speedLimit(p, "60");
        case RoadSignFace::Limit90: return speedLimit(p, "90");
        case RoadSignFace::GiveWay: return triangleSign(p, false);
        case RoadSignFace::Stop:
            // Rim and ground alike give a full red disc.
            roundSign(p, kRed, kRed);
            p.text("STOP", kMiddle, {.size = 40}, rgb(kPaper));
            break;
        case RoadSignFace::NoEntry:
            roundSign(p, kRed, kRed);
            // Centred on the disc: 20 to 108 across, 53 to 75 down.
            p.rect({20, 53}, {88, 22}, rgb(kPaper));
            break;
        case RoadSignFace::MainRoad:
            // Two points whose inner radius equals the outer give four equal corners, a square
            // standing on its tip. The smaller yellow one leaves a white border.
            p.fill(Path::star(kMiddle, 62, 62, 2), rgb(kPaper))
                .fill(Path::star(kMiddle, 42, 42, 2), rgb(kYellow));
            break;
        case RoadSignFace::Crossing:
            squareSign(p, kBlue);
            // The figure sits below the sign's middle, where the triangle is wide enough for it.
            p.polygon({{64, 16}, {113, 108}, {15, 108}}, rgb(kPaper))
                .icon(0xe536, {64, 78}, 58, rgb(kInk));
            break;
        case RoadSignFace::Parking:
            squareSign(p, kBlue);
            p.text("P", kMiddle, {.size = 106}, rgb(kPaper));
            break;
        case RoadSignFace::BusStop: return infoSign(p, 0xe530);
        case RoadSignFace::Fuel: return infoSign(p, 0xe546);
        case RoadSignFace::Repairs: return infoSign(p, 0xe869);
        case RoadSignFace::Danger:
            triangleSign(p, true);
            // Set below the middle for the same reason as the figure on the crossing sign.
            p.text("!", {64, 76}, {.size = 62, .face = Typeface::Black}, rgb(kInk));
            break;
        case RoadSignFace::Bends:
            triangleSign(p, true);
            p.stroke(Path::polyline({{56, 99}, {56, 80}, {72, 82}, {68, 56}}), rgb(kInk), 8);
            break;
        case RoadSignFace::Bumps:
            triangleSign(p, true);
            // The discs reach down to 99, the bottom of the bar, so only their upper halves stand
            // out as two humps.
            p.rect({34, 90}, {60, 9}, rgb(kInk))
                .circle({52, 89}, 10, rgb(kInk))
                .circle({76, 89}, 10, rgb(kInk));
            break;
        case RoadSignFace::Slippery:
            triangleSign(p, true);
            p.icon(0xeb3b, {64, 80}, 46, rgb(kInk));
            break;
    }
}

}  // namespace tamrin::scenery
