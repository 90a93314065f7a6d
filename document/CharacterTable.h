#pragma once

#include "CharacterFields.h"
#include "RegionIndex.h"

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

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
const std::array<FieldAt, Region::CharacterCount * CharacterFieldCount> &characterPassFields();

// The table held by values in the order of characterPassFields(), and back.
CharacterTable characterTableOf(std::span<const int> values);
std::vector<int> characterValuesOf(const CharacterTable &table);

// The fields of characterPassFields() in which edited differs from baseline.
std::vector<FieldChange> characterChanges(const CharacterTable &baseline, const CharacterTable &edited);

// Reads the seven character blocks. On failure returns nullopt and leaves the
// reason in file.errorString().
std::optional<CharacterTable> readCharacterTable(SaveStateFile &file);

// Writes the fields in which table differs from baseline, the table as it was last
// read or written (see SaveStateFile::write).
SaveStateFile::WriteOutcome writeCharacterTable(SaveStateFile &file, const CharacterTable &baseline,
                                                const CharacterTable &table,
                                                bool overrideOtherChanges = false);
