/*
 * Defines the ball kinds as an enumeration over int32_t, with conversions between a kind, its
 * number and its member name. One macro list feeds both the enumeration here and the name table
 * behind the lookup functions. Code that reads stored numbers casts them with ToBallType, which
 * checks nothing, and can then ask IsBallTypeValue whether the number names a member. The
 * formatter at the end relies on the same lookup, so an unknown number can still be printed.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "board/model/EnumNameTable.h"

namespace qb {

// Every ball kind with its stored value (byte 0 of a cell's property vector). The list is an
// X-macro so the enumeration and its run-time name table cannot drift apart.
#define QB_BALL_TYPES(X) \
  X(eNull, 0) \
  X(eDarkBlue, 1) \
  X(ePurple, 2) \
  X(eLightBlue, 3) \
  X(eYellw, 4) \
  X(eGreen, 5) \
  X(eRed, 6) \
  X(eGrey, 7) \
  X(eRock, 9) \
  X(eBlackHole, 12) \
  X(eCloud, 13) \
  X(eLava, 14) \
  X(eOldSingleColorBox, 15) \
  X(eMultiColorBox, 16) \
  X(eGroupA, 17) \
  X(eGroupB, 18) \
  X(eGroupC, 19) \
  X(eGroupD, 20) \
  X(eGroupE, 21) \
  X(eRainbow, 22) \
  X(eSlimebomb3, 26) \
  X(eSlimebomb5, 27) \
  X(eSlimebomb7, 28) \
  X(eSlimebomb9, 29) \
  X(eSlimebomb11, 30) \
  X(eRand, 31) \
  X(eInkpot, 32) \
  X(eInkpotBlue, 33) \
  X(eInkpotPurple, 34) \
  X(eInkpotCyan, 35) \
  X(eInkpotYellow, 36) \
  X(eInkpotGreen, 37) \
  X(eInkpotRed, 38) \
  X(eAddStep, 39) \
  X(eAddStepAdd, 40) \
  X(eAddStepSub, 41) \
  X(eLeaf, 42) \
  X(eAlveolus, 43) \
  X(eMirror, 48) \
  X(eMirrorBlue, 49) \
  X(eMirrorPurple, 50) \
  X(eMirrorCyan, 51) \
  X(eMirrorYellow, 52) \
  X(eMirrorGreen, 53) \
  X(eMirrorRed, 54) \
  X(eCrystal, 55) \
  X(eGoldCoin1, 56) \
  X(eGoldCoin2, 57) \
  X(eGoldCoin3, 58) \
  X(eGoldCoin4, 59) \
  X(eGoldCoin5, 60) \
  X(eVortex, 61) \
  X(eLightning, 62) \
  X(eSheep, 63) \
  X(eMegacell, 64) \
  X(eMegacellBlue, 65) \
  X(eMegacellPurple, 66) \
  X(eMegacellCyan, 67) \
  X(eMegacellYellow, 68) \
  X(eMegacellGreen, 69) \
  X(eMegacellRed, 70) \
  X(eFairyBomb, 71) \
  X(eCask1, 72) \
  X(eCask2, 73) \
  X(eCask3, 74) \
  X(eSpringLeft, 75) \
  X(eSpringMiddle, 76) \
  X(eSpringRight, 77) \
  X(eHorizontalBomb, 78) \
  X(eHexagonalBomb, 79) \
  X(eGear11, 80) \
  X(eGear12, 81) \
  X(eGear21, 82) \
  X(eGear22, 83) \
  X(eCannonLeft, 84) \
  X(eCannonLeftTop, 85) \
  X(eCannonRightTop, 86) \
  X(eCannonRight, 87) \
  X(eCannonRightBottom, 88) \
  X(eCannonLeftBottom, 89) \
  X(eArcheryLeftClockwise, 96) \
  X(eArcheryLeftTopClockwise, 97) \
  X(eArcheryRightTopClockwise, 98) \
  X(eArcheryRightClockwise, 99) \
  X(eArcheryLeftAnticlockwise, 100) \
  X(eArcheryLeftTopAnticlockwise, 101) \
  X(eArcheryRightTopAnticlockwise, 102) \
  X(eArcheryRightAnticlockwise, 103) \
  X(eArcheryLeftNonspinning, 104) \
  X(eArcheryLeftTopNonspinning, 105) \
  X(eArcheryRightTopNonspinning, 106) \
  X(eArcheryRightNonspinning, 107) \
  X(eTransparent, 108) \
  X(eTornado, 109) \
  X(eSingleColorBox, 112) \
  X(eSingleColorBoxBlue, 113) \
  X(eSingleColorBoxPurple, 114) \
  X(eSingleColorBoxCyan, 115) \
  X(eSingleColorBoxYellow, 116) \
  X(eSingleColorBoxGreen, 117) \
  X(eSingleColorBoxRed, 118) \
  X(eBomb, 119) \
  X(eBomb1, 120) \
  X(eBomb2, 121) \
  X(eBomb3, 122) \
  X(eBomb4, 123) \
  X(eBomb5, 124) \
  X(eChompyLeftClockwise, 128) \
  X(eChompyLeftAnticlockwise, 129) \
  X(eChompyLeftNonspinning, 130) \
  X(eChompyLeftTopClockwise, 131) \
  X(eChompyLeftTopAnticlockwise, 132) \
  X(eChompyLeftTopNonspinning, 133) \
  X(eChompyRightTopClockwise, 134) \
  X(eChompyRightTopAnticlockwise, 135) \
  X(eChompyRightTopNonspinning, 136) \
  X(eChompyRightClockwise, 137) \
  X(eChompyRightAnticlockwise, 138) \
  X(eChompyRightNonspinning, 139) \
  X(eChompyRightBottomClockwise, 140) \
  X(eChompyRightBottomAnticlockwise, 141) \
  X(eChompyRightBottomNonspinning, 142) \
  X(eChompyLeftBottomClockwise, 143) \
  X(eChompyLeftBottomAnticlockwise, 144) \
  X(eChompyLeftBottomNonspinning, 145) \
  X(ePitcherClose, 146) \
  X(ePitcherOpen, 147) \
  X(ePitcherBlueClose, 148) \
  X(ePitcherBlueOpen, 149) \
  X(ePitcherPurpleClose, 150) \
  X(ePitcherPurpleOpen, 151) \
  X(ePitcherCyanClose, 152) \
  X(ePitcherCyanOpen, 153) \
  X(ePitcherYellowClose, 154) \
  X(ePitcherYellowOpen, 155) \
  X(ePitcherGreenClose, 156) \
  X(ePitcherGreenOpen, 157) \
  X(ePitcherRedClose, 158) \
  X(ePitcherRedOpen, 159) \
  X(eDyeCannon, 160) \
  X(eDyeCannonBlueLeft, 161) \
  X(eDyeCannonBlueLeftTop, 162) \
  X(eDyeCannonBlueRightTop, 163) \
  X(eDyeCannonBlueRight, 164) \
  X(eDyeCannonBlueRightBottom, 165) \
  X(eDyeCannonBlueLeftBottom, 166) \
  X(eDyeCannonPurpleLeft, 167) \
  X(eDyeCannonPurpleLeftTop, 168) \
  X(eDyeCannonPurpleRightTop, 169) \
  X(eDyeCannonPurpleRight, 170) \
  X(eDyeCannonPurpleRightBottom, 171) \
  X(eDyeCannonPurpleLeftBottom, 172) \
  X(eDyeCannonCyanLeft, 173) \
  X(eDyeCannonCyanLeftTop, 174) \
  X(eDyeCannonCyanRightTop, 175) \
  X(eDyeCannonCyanRight, 176) \
  X(eDyeCannonCyanRightBottom, 177) \
  X(eDyeCannonCyanLeftBottom, 178) \
  X(eDyeCannonYellowLeft, 179) \
  X(eDyeCannonYellowLeftTop, 180) \
  X(eDyeCannonYellowRightTop, 181) \
  X(eDyeCannonYellowRight, 182) \
  X(eDyeCannonYellowRightBottom, 183) \
  X(eDyeCannonYellowLeftBottom, 184) \
  X(eDyeCannonGreenLeft, 185) \
  X(eDyeCannonGreenLeftTop, 186) \
  X(eDyeCannonGreenRightTop, 187) \
  X(eDyeCannonGreenRight, 188) \
  X(eDyeCannonGreenRightBottom, 189) \
  X(eDyeCannonGreenLeftBottom, 190) \
  X(eDyeCannonRedLeft, 191) \
  X(eDyeCannonRedLeftTop, 192) \
  X(eDyeCannonRedRightTop, 193) \
  X(eDyeCannonRedRight, 194) \
  X(eDyeCannonRedRightBottom, 195) \
  X(eDyeCannonRedLeftBottom, 196) \
  X(ePropBomb, 200) \
  X(ePropFlame, 201) \
  X(ePropLightning, 202) \
  X(ePropBigBomb, 203) \
  X(ePropExtraBall, 204) \
  X(ePropFreeFlame, 205) \
  X(ePropFreeBomb, 206) \
  X(ePropBlackHole, 207) \
  X(ePropRainbowBall, 208) \
  X(eBigGoldCoinCenter, 224) \
  X(eBigGoldCoinLeft, 225) \
  X(eBigGoldCoinLeftTop, 226) \
  X(eBigGoldCoinRightTop, 227) \
  X(eBigGoldCoinRight, 228) \
  X(eBigGoldCoinRightBottom, 229) \
  X(eBigGoldCoinLeftBottom, 230) \
  X(eWoodenCask1, 231) \
  X(eWoodenCask2, 232) \
  X(eWoodenCask3, 233) \
  X(eWoodenCask4, 234)

// The numbers are stored in levels and also used in arithmetic, so a member's value must not move.
// In several families the plain form is followed by its six colours in the order of eDarkBlue to
// eRed: eInkpot is 32, so colour c is 32 + c and red is 38. Pitchers take two values per colour,
// closed then open: eGreen is 5, so its closed form is 146 + 2 * 5 = 156. The dye cannons take six
// directions per colour: the green one facing right is 161 + 4 * 6 + 3 = 188.
enum class BallType : int32_t {
#define QB_BALL_TYPE_ENUM(name, value) name = value,
  // The list has gaps, such as 8, 10, 11 and 23 to 25, so counting from the first value to the
  // last also meets numbers without a member. Walk AllBallTypes instead. A new kind needs just one
  // more entry in the list, with a value not yet taken.
  QB_BALL_TYPES(QB_BALL_TYPE_ENUM)
#undef QB_BALL_TYPE_ENUM
};

// Plain colours, the index c of the colour families (1 eDarkBlue to 6 eRed).
constexpr int kColorCount = 6;

// The member name ("eRed"); empty for a value that names no member.
std::string_view BallTypeName(BallType type);
// Compares the whole name, including its leading e and its case, with each entry in turn: "eRed"
// gives 6, while "Red" or an empty name gives no value. The name "eNull" succeeds and gives eNull,
// so test the optional itself and not the kind inside it.
std::optional<BallType> BallTypeFromName(std::string_view name);
// Looks the number up and tests for a non-empty name, which works because every entry's name comes
// from its identifier. 0 counts as a value (eNull); 8, 235 and negative numbers do not.
bool IsBallTypeValue(int32_t value);
// Every member in value order.
const std::vector<BallType>& AllBallTypes();

// Any int32_t may be cast, because the enumeration has a fixed underlying type; the result simply
// keeps the number. ToBallType(8) equals no member, has an empty name and prints as 8. This also
// makes it usable on computed kinds, where the caller must keep the sum inside the intended
// family.
constexpr BallType ToBallType(int32_t value) { return static_cast<BallType>(value); }
// Gives back exactly the number that ToBallType received, with or without a member for it.
constexpr int32_t ToInt(BallType type) { return static_cast<int32_t>(type); }

}  // namespace qb

// Views and logs print a ball kind by its member name; a value without a member prints as its number.
template <>
struct fmt::formatter<qb::BallType> : qb::NamedEnumFormatter<qb::BallType, qb::BallTypeName> {};
