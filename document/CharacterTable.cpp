#include "CharacterTable.h"

std::optional<int> CharacterRecord::field(std::string_view key) const
{
    for (int i = 0; i < CharacterFieldCount; ++i) {
        if (CharacterFields[i].key == key)
            return values[i];
    }
    return std::nullopt;
}

std::array<FieldAt, Region::CharacterCount * CharacterFieldCount> characterPassFields()
{
    std::array<FieldAt, Region::CharacterCount * CharacterFieldCount> places{};
    size_t at = 0;
    for (int n = 1; n <= Region::CharacterCount; ++n) {
        for (const CharacterField &field : CharacterFields)
            places[at++] = {Region::characterBlockOffset(n) + field.offsetInBlock, field.width};
    }
    return places;
}

std::optional<CharacterTable> readCharacterTable(SaveStateFile &file)
{
    const auto places = characterPassFields();
    const auto values = file.read(places);
    if (!values)
        return std::nullopt;
    CharacterTable table;
    size_t at = 0;
    for (int n = 1; n <= Region::CharacterCount; ++n) {
        for (int &value : table.record(n).values)
            value = (*values)[at++];
    }
    return table;
}

bool writeCharacterTable(SaveStateFile &file, const CharacterTable &table)
{
    const auto places = characterPassFields();
    std::vector<FieldValue> values;
    values.reserve(places.size());
    size_t at = 0;
    for (int n = 1; n <= Region::CharacterCount; ++n) {
        for (int value : table.record(n).values)
            values.push_back({places[at++], value});
    }
    return file.write(values);
}
