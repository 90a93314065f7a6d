#pragma once

#include "CharacterFields.h"
#include "RegionIndex.h"

#include <QString>

#include <array>
#include <optional>

// One character's fifteen statistics, in the order of CharacterFields. Byte
// fields hold 0 to 255, word fields -32768 to 32767.
struct CharacterRecord {
    std::array<int, CharacterFieldCount> values{};

    // The field of that key (exact, case-sensitive); nullopt for an unknown key.
    std::optional<int> field(std::string_view key) const;

    friend bool operator==(const CharacterRecord &, const CharacterRecord &) = default;
};

// The seven character records, indexed 1 to 7 in character order.
class CharacterTable final
{
public:
    // Refuses an index outside 1 to 7 by throwing std::out_of_range.
    CharacterRecord &record(int n) { return m_records.at(static_cast<size_t>(n - 1)); }
    const CharacterRecord &record(int n) const { return m_records.at(static_cast<size_t>(n - 1)); }

    friend bool operator==(const CharacterTable &, const CharacterTable &) = default;

private:
    std::array<CharacterRecord, Region::CharacterCount> m_records{};
};

// The seven blocks' fields, character 1 to 7 and within each in table order: the
// places of the read pass and the write pass alike.
std::array<FieldAt, Region::CharacterCount * CharacterFieldCount> characterPassFields();

// Reads the seven character blocks. On failure returns nullopt and leaves the
// reason in file.errorString().
std::optional<CharacterTable> readCharacterTable(SaveStateFile &file);

// Writes all seven records back in place.
bool writeCharacterTable(SaveStateFile &file, const CharacterTable &table);
