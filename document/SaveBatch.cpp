/*
 * Joins the windows' parts into flat lists for one write pass, then cuts the stored values apart
 * again by the range kept for each part.
 */
#include "SaveBatch.h"

#include <utility>

SaveBatch::~SaveBatch()
{
    abandon();
}

void SaveBatch::add(std::span<const FieldAt> fields, std::span<const int> baseline,
                    std::span<const FieldChange> changes, Finish finish)
{
    Q_ASSERT(baseline.size() == fields.size());
    const size_t first = m_fields.size();
    for (FieldChange change : changes) {
        Q_ASSERT(change.field < fields.size());
        // With 5 fields gathered before this part, its field 2 becomes field 7 of the batch.
        change.field += first;
        m_changes.push_back(change);
    }
    m_fields.insert(m_fields.end(), fields.begin(), fields.end());
    m_baseline.insert(m_baseline.end(), baseline.begin(), baseline.end());
    m_parts.push_back({first, fields.size(), std::move(finish)});
}

void SaveBatch::finish(std::span<const int> stored)
{
    Q_ASSERT(stored.size() == m_fields.size());
    // The flag is set before the parts are told, so a callback that ends the batch again, or the
    // destructor later, tells no part twice.
    if (std::exchange(m_ended, true))
        return;
    for (const Part &part : m_parts) {
        const std::span<const int> own = stored.subspan(part.first, part.count);
        part.finish(std::vector<int>(own.begin(), own.end()));
    }
}

void SaveBatch::abandon()
{
    if (std::exchange(m_ended, true))
        return;
    for (const Part &part : m_parts)
        part.finish(std::nullopt);
}
