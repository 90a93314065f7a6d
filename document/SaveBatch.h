#pragma once

#include "StatePass.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

// File, Save All's one pass over the open state, gathered from every window that holds
// changes: each window hands in its part (the fields it saves, the values it last read
// there and its changes), the pass writes the batch's fields and changes as one, and
// each part then gets back its own fields' values as the state holds them now, or hears
// that nothing was written.
class SaveBatch final
{
public:
    // What a part is told once the pass ended: its fields' values as the state holds them
    // now, in the order it handed them in, or nullopt when nothing was written.
    using Finish = std::function<void(const std::optional<std::vector<int>> &stored)>;

    SaveBatch() = default;
    SaveBatch(const SaveBatch &) = delete;
    SaveBatch &operator=(const SaveBatch &) = delete;
    // A part still waiting hears that nothing was written: a batch given up on the way
    // (a later window refused its save) leaves no window waiting.
    ~SaveBatch();

    // Adds a window's part after the parts before it; changes name fields by their index
    // in fields, and baseline holds one value for each of them.
    void add(std::span<const FieldAt> fields, std::span<const int> baseline,
             std::span<const FieldChange> changes, Finish finish);

    // How many windows' parts the batch holds.
    size_t partCount() const { return m_parts.size(); }
    // What the pass writes: every part's fields, baselines and changes one after the
    // other, the changes naming fields by their index in fields().
    std::span<const FieldAt> fields() const { return m_fields; }
    std::span<const int> baseline() const { return m_baseline; }
    std::span<const FieldChange> changes() const { return m_changes; }

    // The pass wrote every change: stored holds the values of fields() as the state holds
    // them now, and each part waiting gets its own share of them.
    void finish(std::span<const int> stored);
    // Nothing was written: each part waiting hears so.
    void abandon();

private:
    struct Part {
        size_t first = 0; // the index of its first field in m_fields
        size_t count = 0;
        Finish finish;
    };
    std::vector<Part> m_parts;
    std::vector<FieldAt> m_fields;
    std::vector<int> m_baseline;
    std::vector<FieldChange> m_changes;
    bool m_ended = false; // every part has been told
};
