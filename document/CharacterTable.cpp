/*
 * Flattens the seven character records into one run of 105 values and back, so that reading,
 * comparing and writing share one index: by character first, then in the order of CharacterFields.
 * A write hands the file the baseline values and, beside them, just the indexes whose values
 * differ in the edited table.
 */
#include "CharacterTable.h"

std::optional<int> CharacterRecord::field(std::string_view key) const
{
    for (size_t i = 0; i < CharacterFields.size(); ++i) {
        if (CharacterFields[i].key == key)
            return values[i];
    }
    return std::nullopt;
}

const std::array<FieldAt, Region::CharacterCount * CharacterFieldCount> &characterPassFields()
{
    // Built once, on the first call. Index 16, for example, is MAXHP of character 2: 15 fields of
    // character 1, then HP, then offset 2 in the second block.
    static const auto places = [] {
        std::array<FieldAt, Region::CharacterCount * CharacterFieldCount> all{};
        size_t at = 0;
        for (int n = 1; n <= Region::CharacterCount; ++n) {
            for (const CharacterField &field : CharacterFields)
                all[at++] = {Region::characterBlockOffset(n) + field.offsetInBlock, field.width};
        }
        return all;
    }();
    return places;
}

CharacterTable characterTableOf(std::span<const int> values)
{
    // values is indexed without a check, so it must hold at least 105 entries.
    CharacterTable table;
    size_t at = 0;
    for (int n = 1; n <= Region::CharacterCount; ++n) {
        for (int &value : table.record(n).values)
            value = values[at++];
    }
    return table;
}

std::vector<int> characterValuesOf(const CharacterTable &table)
{
    std::vector<int> values;
    values.reserve(size_t(Region::CharacterCount * CharacterFieldCount));
    for (int n = 1; n <= Region::CharacterCount; ++n)
        values.insert(values.end(), table.record(n).values.begin(), table.record(n).values.end());
    return values;
}

std::vector<FieldChange> characterChanges(const CharacterTable &baseline, const CharacterTable &edited)
{
    const std::vector<int> before = characterValuesOf(baseline);
    const std::vector<int> after = characterValuesOf(edited);
    std::vector<FieldChange> changes;
    // Both lists come from characterValuesOf, so they have equal length, and i is also the place
    // in characterPassFields(). Equal tables give an empty list.
    for (size_t i = 0; i < before.size(); ++i) {
        if (after[i] != before[i])
            changes.push_back({i, after[i]});
    }
    return changes;
}

std::optional<CharacterTable> readCharacterTable(SaveStateFile &file)
{
    const auto values = file.read(characterPassFields());
    if (!values)
        return std::nullopt;
    return characterTableOf(*values);
}

SaveStateFile::WriteOutcome writeCharacterTable(SaveStateFile &file, const CharacterTable &baseline,
                                                const CharacterTable &table, bool overrideOtherChanges)
{
    return file.write(characterPassFields(), characterValuesOf(baseline), characterChanges(baseline, table),
                      overrideOtherChanges);
}
