#include "StateDocument.h"

StateDocument::StateDocument(QObject *parent) : QObject(parent) {}

std::optional<int> StateDocument::storedValue(const FieldAt &field) const
{
    const auto found = m_stored.constFind(field.offset);
    if (found == m_stored.cend())
        return std::nullopt;
    return *found;
}

void StateDocument::open(const QString &path, const SaveStateFile &pass, std::span<const FieldAt> fields,
                         std::span<const int> values)
{
    m_path = path;
    m_entry = pass.entry();
    m_stored.clear();
    m_lastPass = pass;
    remember(pass, fields, values);
    emit replaced();
}

void StateDocument::remember(const SaveStateFile &pass, std::span<const FieldAt> fields,
                             std::span<const int> values)
{
    m_stamp = pass.stamp();
    m_formatName = pass.formatName();
    for (size_t i = 0; i < fields.size(); ++i)
        m_stored.insert(fields[i].offset, values[i]);
    emit changed();
}

std::optional<std::vector<int>> StateDocument::read(std::span<const FieldAt> fields)
{
    m_lastPass = SaveStateFile(m_path, m_entry);
    std::optional<std::vector<int>> values = m_lastPass.read(fields);
    if (values)
        remember(m_lastPass, fields, *values);
    return values;
}

SaveStateFile::WriteOutcome StateDocument::write(std::span<const FieldAt> fields,
                                                 std::span<const int> baseline,
                                                 std::span<const FieldChange> changes,
                                                 bool overrideOtherChanges)
{
    m_lastPass = SaveStateFile(m_path, m_entry);
    if (m_stamp.size >= 0)
        m_lastPass.expectIdentity(m_stamp.identity);
    const SaveStateFile::WriteOutcome outcome =
        m_lastPass.write(fields, baseline, changes, overrideOtherChanges);
    if (outcome == SaveStateFile::WriteOutcome::Written) {
        std::vector<int> stored = m_lastPass.found();
        for (const FieldChange &change : changes)
            stored[change.field] = change.value;
        remember(m_lastPass, fields, stored);
    }
    return outcome;
}

SaveStateFile::WriteOutcome StateDocument::restore(const QString &backupPath, std::span<const FieldAt> fields)
{
    m_lastPass = SaveStateFile(m_path, m_entry);
    const SaveStateFile::WriteOutcome outcome = m_lastPass.restore(backupPath, fields);
    if (outcome == SaveStateFile::WriteOutcome::Written) {
        m_stored.clear();
        m_stamp = m_lastPass.stamp();
        m_formatName = m_lastPass.formatName();
        emit changed();
        emit replaced();
    }
    return outcome;
}
