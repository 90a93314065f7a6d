#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <string_view>

// The rows of the program's fixed-choice lists. A row's number is what the file
// stores, except where a list says otherwise. Rows are never sorted or merged.
//
// The tables hold the English rows; each is marked for translation in the context
// "Lists" and shown through text().
namespace Lists
{

// A row's text as shown, in the user's language.
inline QString text(std::string_view row)
{
    const QByteArray source(row.data(), qsizetype(row.size()));
    return QCoreApplication::translate("Lists", source.constData());
}

// A row's text as the table holds it, whatever the user's language: for names the
// program keeps or compares, never for what is shown.
inline QString untranslated(std::string_view row)
{
    return QString::fromLatin1(row.data(), qsizetype(row.size()));
}

// Character n (1 to 7) is row n - 1 wherever characters are listed.
inline constexpr std::array<std::string_view, 7> Characters{
    //: A character of the game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Corra"),
    //: A character of the game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Lisle"),
    //: A character of the game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Brenna"),
    //: A character of the game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Talon"),
    //: A character of the game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Morrow"),
    //: A character of the game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Grendt"),
    //: A character of the game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Sybel"),
};

// Party lists: the seven characters, then "Empty" (row 7). A party slot stores row + 1,
// and 0 for "Empty".
inline constexpr int PartyEmptyRow = 7;
inline constexpr std::array<std::string_view, 8> PartyMembers = [] {
    std::array<std::string_view, 8> rows{};
    for (size_t i = 0; i < Characters.size(); ++i)
        rows[i] = Characters[i];
    //: An empty party slot
    rows[PartyEmptyRow] = QT_TRANSLATE_NOOP("Lists", "Empty");
    return rows;
}();

// Item ids 0 to 31. Two names stand twice (rows 5 and 16, rows 15 and 18): each row
// is its own item.
inline constexpr std::array<std::string_view, 32> Items{
    //: No item in this slot
    QT_TRANSLATE_NOOP("Lists", "Nothing"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Honey Bread"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Sunleaf Salve"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Moonwater"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Ember Tonic"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Lantern Seed"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Feather Charm"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Stone Biscuit"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Mistcloak Dust"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Copper Bell"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Thornberry"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Owl Quill"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Frost Pearl"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Rope Ladder"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Silver Thimble"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Dawn Crystal"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Lantern Seed"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Hearth Stone"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Dawn Crystal"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Wayfinder Shell"),
    //: An item of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Old Key"),
    //: An unnamed item of the game, by its number
    QT_TRANSLATE_NOOP("Lists", "Item 21"),
    //: An unnamed item of the game, by its number
    QT_TRANSLATE_NOOP("Lists", "Item 22"),
    //: An unnamed item of the game, by its number
    QT_TRANSLATE_NOOP("Lists", "Item 23"),
    //: An unnamed item of the game, by its number
    QT_TRANSLATE_NOOP("Lists", "Item 24"),
    //: An unnamed item of the game, by its number
    QT_TRANSLATE_NOOP("Lists", "Item 25"),
    //: An unnamed item of the game, by its number
    QT_TRANSLATE_NOOP("Lists", "Item 26"),
    //: An unnamed item of the game, by its number
    QT_TRANSLATE_NOOP("Lists", "Item 27"),
    //: An unnamed item of the game, by its number
    QT_TRANSLATE_NOOP("Lists", "Item 28"),
    //: An unnamed item of the game, by its number
    QT_TRANSLATE_NOOP("Lists", "Item 29"),
    //: An unnamed item of the game, by its number
    QT_TRANSLATE_NOOP("Lists", "Item 30"),
    //: An unnamed item of the game, by its number
    QT_TRANSLATE_NOOP("Lists", "Item 31"),
};

// Spell ids 0 to 41.
inline constexpr std::array<std::string_view, 42> Spells{
    //: No spell in this magic slot
    QT_TRANSLATE_NOOP("Lists", "None"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Spark"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Frostbite"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Gale"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Stone Skin"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Mend"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Greater Mend"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Cleanse"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Lull"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Glimmer"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Ember Rain"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Thunderclap"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Tide Surge"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Rootbind"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Shadow Veil"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Dawnlight"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Quicken"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Slowfall"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Ward"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Mirror Ward"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Revive"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Sap"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Hex"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Blink"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Starfall"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Quake"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Whirlwind"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Icicle Lance"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Flame Wall"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Calm Mind"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Fortify"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Hollow Echo"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Lantern"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Wisp"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Sunburst"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Gloom"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Thornwhip"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Moonbeam"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Pulse"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Drain"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Haven"),
    //: A spell of a fantasy game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Nova"),
};

// Two lists one after the other.
template <size_t First, size_t Second>
constexpr std::array<std::string_view, First + Second>
joined(const std::array<std::string_view, First> &first, const std::array<std::string_view, Second> &second)
{
    std::array<std::string_view, First + Second> all{};
    for (size_t i = 0; i < First; ++i)
        all[i] = first[i];
    for (size_t i = 0; i < Second; ++i)
        all[First + i] = second[i];
    return all;
}

// The sprites after the seven characters' own.
inline constexpr std::array<std::string_view, 24> OtherSprites{
    //: A character sprite of the game: a character's name (invented; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Orrin"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Orrin Staff Up"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Griffin Front"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Griffin Side"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Woman On Unicorn"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Wizard Women"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Pixie"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Rabbit"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Blonde Chick"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Wolf"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Princess"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Floating Person"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Knight"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Old Man"),
    //: A character sprite of the game: a character's name (invented; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Wendel"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Blonde Chick 2"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Dragon"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Large Bird"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Hooded Person"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Red Beast"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Red Beast 2"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Grey Lady"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Giant Demon"),
    //: A character sprite of the game, described by what it shows
    QT_TRANSLATE_NOOP("Lists", "Giant Demon 2"),
};

// Character sprites: the seven characters, then the others. The sprite byte stores
// row + 1.
inline constexpr auto Sprites = joined(Characters, OtherSprites);

inline constexpr std::array<std::string_view, 3> MessageSpeeds{
    //: A message speed of the game
    QT_TRANSLATE_NOOP("Lists", "Fast"),
    //: A message speed of the game
    QT_TRANSLATE_NOOP("Lists", "Medium"),
    //: A message speed of the game
    QT_TRANSLATE_NOOP("Lists", "Slow"),
};
inline constexpr std::array<std::string_view, 4> WindowColours{
    //: A window colour, black, abbreviated: shown in a narrow list, keep it to two or three letters
    QT_TRANSLATE_NOOP("Lists", "Bk"),
    //: A window colour, blue, abbreviated: shown in a narrow list, keep it to two or three letters
    QT_TRANSLATE_NOOP("Lists", "Bl"),
    //: A window colour, green, abbreviated: shown in a narrow list, keep it to two or three letters
    QT_TRANSLATE_NOOP("Lists", "Gr"),
    //: A window colour, red, abbreviated: shown in a narrow list, keep it to two or three letters
    QT_TRANSLATE_NOOP("Lists", "Rd"),
};
inline constexpr std::array<std::string_view, 4> MenuBackgrounds{
    //: A menu background of the game, named after the picture it shows
    QT_TRANSLATE_NOOP("Lists", "Bunny"),
    //: A character of the game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Corra"),
    //: A character of the game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Lisle"),
    //: A character of the game (an invented name; a translation may keep or adapt it)
    QT_TRANSLATE_NOOP("Lists", "Brenna"),
};
inline constexpr std::array<std::string_view, 2> Sounds{
    //: A sound setting of the game
    QT_TRANSLATE_NOOP("Lists", "Mono"),
    //: A sound setting of the game
    QT_TRANSLATE_NOOP("Lists", "Stereo"),
};

} // namespace Lists
