#include "platform/board/transitions/OrderMap.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

namespace board {
namespace {

// A place in the picture. x and y run from 0 to 1, from the top left.
struct Place {
    float x;
    float y;
    float aspect;

    float Across() const { return std::abs(2 * x - 1); }
    float Down() const { return std::abs(2 * y - 1); }
};

float Circle(Place p)
{
    const float across = p.Across() * p.aspect;
    return std::sqrt((across * across + p.Down() * p.Down()) / (p.aspect * p.aspect + 1));
}

// The share of a full turn, clockwise from twelve o'clock, measured along a diamond.
float Turn(Place p)
{
    const float quarter = p.Across() / std::max(p.Across() + p.Down(), 1e-6F);
    const float half = p.y < 0.5F ? quarter : 2 - quarter;
    return (p.x < 0.5F ? 4 - half : half) / 4;
}

// The shapes in the order of their buttons: a row of eight, whose next row plays the same eight backwards.
constexpr int ROW_LENGTH = 8;
constexpr float (*SHAPES[])(Place) = {
    [](Place p) { return (p.x + p.y) / 2; },                 // diagonal from the top left
    [](Place p) { return p.y; },                             // down
    [](Place p) { return (1 - p.x + p.y) / 2; },             // diagonal from the top right
    [](Place p) { return p.x; },                             // to the right
    [](Place p) { return p.Across(); },                      // doors, opening sideways
    [](Place p) { return p.Down(); },                        // doors, opening up and down
    [](Place p) { return std::max(p.Across(), p.Down()); },  // box
    Circle,                                                  //
    [](Place p) { return std::max(p.x, p.y); },              // box from the top left
    [](Place p) { return std::max(1 - p.x, p.y); },          // box from the top right
    [](Place p) { return std::max(1 - p.x, 1 - p.y); },      // box from the bottom right
    [](Place p) { return std::max(p.x, 1 - p.y); },          // box from the bottom left
    [](Place p) { return (p.Across() + p.Down()) / 2; },     // diamond
    [](Place p) { return std::min(p.Across(), p.Down()); },  // cross
    [](Place p) { return (2 * p.x + p.Down() / 2) / 2.5F; }, // arrow
    Turn,                                                    // clock
};

float Fraction(float value)
{
    return value - static_cast<float>(static_cast<int>(value));
}

template <class Field>
void Fill(OrderMap& map, int width, int height, Field field)
{
    std::int16_t* out = map.order.data();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float stepX = 1 / static_cast<float>(width);
    const float stepY = 1 / static_cast<float>(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Place place{(static_cast<float>(x) + 0.5F) * stepX, (static_cast<float>(y) + 0.5F) * stepY, aspect};
            *out++ = static_cast<std::int16_t>(std::clamp(field(place), 0.0F, 1.0F) * LAST_ORDER);
        }
}

// Square tiles, each growing from its middle when the shape reaches it.
template <class Shape>
void FillTiles(OrderMap& map, int width, int height, int size, Shape shape)
{
    constexpr float ROWS_BY_SIZE[] = {18, 12, 9, 6, 4};
    constexpr float GROWTH = 0.15F; // the share of the transition that one tile takes
    const float rows = ROWS_BY_SIZE[size - 1];
    const float columns = std::max(1.0F, std::round(rows * static_cast<float>(width) / static_cast<float>(height)));
    Fill(map, width, height, [&](Place p) {
        const Place inside{Fraction(p.x * columns), Fraction(p.y * rows), 1};
        const Place middle{p.x + (0.5F - inside.x) / columns, p.y + (0.5F - inside.y) / rows, p.aspect};
        return shape(middle) * (1 - GROWTH) + std::max(inside.Across(), inside.Down()) * GROWTH;
    });
}

void MeasureRuns(OrderMap& map)
{
    map.runs.reserve(map.order.size() / OrderMap::RUN_LENGTH + 1);
    for (std::size_t start = 0; start < map.order.size(); start += OrderMap::RUN_LENGTH) {
        OrderMap::Run run{LAST_ORDER, 0};
        for (std::size_t i = start; i < std::min(start + OrderMap::RUN_LENGTH, map.order.size()); ++i)
            run = {std::min(run.first, map.order[i]), std::max(run.last, map.order[i])};
        map.runs.push_back(run);
    }
}

} // namespace

OrderMap MakeOrderMap(Effect effect, int shape, int size, int width, int height)
{
    constexpr float SLATS_PER_SIZE = 4;
    const int row = shape / ROW_LENGTH;
    const auto shaped = [forwards = SHAPES[row / 2 * ROW_LENGTH + shape % ROW_LENGTH],
                         backwards = row % 2 != 0](Place p) { return backwards ? 1 - forwards(p) : forwards(p); };
    const auto times = static_cast<float>(size);

    OrderMap map;
    map.order.resize(static_cast<std::size_t>(width) * height);
    if (effect == Effect::Tile)
        FillTiles(map, width, height, size, shaped);
    else if (effect == Effect::Louvre)
        Fill(map, width, height, [&](Place p) { return Fraction(shaped(p) * (times + 1) * SLATS_PER_SIZE); });
    else
        Fill(map, width, height, [&](Place p) {
            return shaped({Fraction(p.x * times), Fraction(p.y * times), p.aspect});
        });
    MeasureRuns(map);
    return map;
}

namespace {

Side SideOf(const OrderMap::Run& run, int level, int passed)
{
    return run.first >= level ? Side::Old : run.last <= passed ? Side::New : Side::Edge;
}

// SideOf for four runs, as the numbers of their sides in 32-bit lanes.
__m128i SidesOfFour(const OrderMap::Run* runs, __m128i levels, __m128i passed)
{
    const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(runs));
    // The low half of each lane is the first order of a run, and the high half its last. A comparison fills a half
    // with ones; moving the lane's top bit down to bit 0 makes that 1, and the low half is first moved up to the top.
    constexpr int HALF_LANE_BITS = 16;
    constexpr int TOP_BIT = 31;
    const __m128i notOld = _mm_srli_epi32(_mm_slli_epi32(_mm_cmplt_epi16(both, levels), HALF_LANE_BITS), TOP_BIT);
    const __m128i notNew = _mm_srli_epi32(_mm_cmpgt_epi16(both, passed), TOP_BIT);
    return _mm_add_epi32(notOld, _mm_and_si128(notOld, notNew));
}

} // namespace

void SidesOfRuns(std::span<const OrderMap::Run> runs, int level, int passed, Side* sides)
{
    static_assert(sizeof(OrderMap::Run) == 2 * sizeof(std::int16_t));
    static_assert(static_cast<int>(Side::New) == 1 && static_cast<int>(Side::Edge) == 2);
    constexpr std::size_t AT_ONCE = 16;
    constexpr std::size_t QUARTER = AT_ONCE / 4;
    const __m128i levels = _mm_set1_epi16(static_cast<short>(level));
    const __m128i passedOrders = _mm_set1_epi16(static_cast<short>(passed));
    const std::size_t count = runs.size();
    std::size_t i = 0;
    for (; i + AT_ONCE <= count; i += AT_ONCE) {
        const auto four = [&](std::size_t quarter) {
            return SidesOfFour(&runs[i + quarter * QUARTER], levels, passedOrders);
        };
        const __m128i low = _mm_packs_epi32(four(0), four(1));
        const __m128i high = _mm_packs_epi32(four(2), four(3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sides + i), _mm_packus_epi16(low, high));
    }
    for (; i < count; ++i)
        sides[i] = SideOf(runs[i], level, passed);
}

} // namespace board
