#pragma once

#include <QString>

#include <array>
#include <string_view>

// The rows of the program's fixed-choice lists. A row's number is what the file
// stores, except where a list says otherwise. Rows are never sorted or merged.
namespace Lists
{

// A row's text as shown.
inline QString text(std::string_view row)
{
    return QString::fromLatin1(row.data(), qsizetype(row.size()));
}

// Character n (1 to 7) is row n - 1 wherever characters are listed.
inline constexpr std::array<std::string_view, 7> Characters{"Corra",  "Lisle",  "Brenna", "Talon",
                                                            "Morrow", "Grendt", "Sybel"};

// Party lists: the seven characters, then "Empty" (row 7). A party slot stores row + 1,
// and 0 for "Empty".
inline constexpr std::array<std::string_view, 8> PartyMembers{"Corra",  "Lisle",  "Brenna", "Talon",
                                                              "Morrow", "Grendt", "Sybel",  "Empty"};
inline constexpr int PartyEmptyRow = 7;

// Item ids 0 to 31. Two names stand twice (rows 5 and 16, rows 15 and 18): each row
// is its own item.
inline constexpr std::array<std::string_view, 32> Items{
    "Nothing",       "Honey Bread",     "Sunleaf Salve",  "Moonwater",    "Ember Tonic",  "Lantern Seed",
    "Feather Charm", "Stone Biscuit",   "Mistcloak Dust", "Copper Bell",  "Thornberry",   "Owl Quill",
    "Frost Pearl",   "Rope Ladder",     "Silver Thimble", "Dawn Crystal", "Lantern Seed", "Hearth Stone",
    "Dawn Crystal",  "Wayfinder Shell", "Old Key",        "Item 21",      "Item 22",      "Item 23",
    "Item 24",       "Item 25",         "Item 26",        "Item 27",      "Item 28",      "Item 29",
    "Item 30",       "Item 31"};

// Spell ids 0 to 41.
inline constexpr std::array<std::string_view, 42> Spells{
    "None",        "Spark",     "Frostbite", "Gale",        "Stone Skin",  "Mend",        "Greater Mend",
    "Cleanse",     "Lull",      "Glimmer",   "Ember Rain",  "Thunderclap", "Tide Surge",  "Rootbind",
    "Shadow Veil", "Dawnlight", "Quicken",   "Slowfall",    "Ward",        "Mirror Ward", "Revive",
    "Sap",         "Hex",       "Blink",     "Starfall",    "Quake",       "Whirlwind",   "Icicle Lance",
    "Flame Wall",  "Calm Mind", "Fortify",   "Hollow Echo", "Lantern",     "Wisp",        "Sunburst",
    "Gloom",       "Thornwhip", "Moonbeam",  "Pulse",       "Drain",       "Haven",       "Nova"};

// Character sprites: the sprite byte stores row + 1.
inline constexpr std::array<std::string_view, 31> Sprites{
    "Corra",          "Lisle",         "Brenna",          "Talon",
    "Morrow",         "Grendt",        "Sybel",           "Orrin",
    "Orrin Staff Up", "Griffin Front", "Griffin Side",    "Woman On Unicorn",
    "Wizard Women",   "Pixie",         "Rabbit",          "Blonde Chick",
    "Wolf",           "Princess",      "Floating Person", "Knight",
    "Old Man",        "Wendel",        "Blonde Chick 2",  "Dragon",
    "Large Bird",     "Hooded Person", "Red Beast",       "Red Beast 2",
    "Grey Lady",      "Giant Demon",   "Giant Demon 2"};

inline constexpr std::array<std::string_view, 3> MessageSpeeds{"Fast", "Medium", "Slow"};
inline constexpr std::array<std::string_view, 4> WindowColours{"Bk", "Bl", "Gr", "Rd"};
inline constexpr std::array<std::string_view, 4> MenuBackgrounds{"Bunny", "Corra", "Lisle", "Brenna"};
inline constexpr std::array<std::string_view, 2> Sounds{"Mono", "Stereo"};

} // namespace Lists
