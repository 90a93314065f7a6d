#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// What a stand-in server is to do at a coming request: meet it with a fault, or make a
// change of the game just before it, after skip more requests that match key. The stand-in
// RetroArch, usb2snes server and NWA emulator share it.
template <class Fault, class Key> class RequestPlan
{
public:
    void fault(Fault fault, Key key, int skip) { m_plan.push_back({std::move(key), skip, fault, {}}); }
    void before(Key key, std::function<void()> change, int skip)
    {
        m_plan.push_back({std::move(key), skip, std::nullopt, std::move(change)});
    }

    // Takes out of the plan what it holds for a request whose key matches says matches,
    // before any change runs (a change may plan more); runs the changes and gives the
    // fault to meet the request with, if any.
    template <class Matches> std::optional<Fault> take(const Matches &matches)
    {
        std::vector<Planned> due;
        for (auto planned = m_plan.begin(); planned != m_plan.end();) {
            if (matches(planned->key) && planned->skip-- == 0) {
                due.push_back(std::move(*planned));
                planned = m_plan.erase(planned);
            } else {
                ++planned;
            }
        }
        std::optional<Fault> fault;
        for (const Planned &planned : due) {
            if (planned.change)
                planned.change();
            if (planned.fault)
                fault = planned.fault;
        }
        return fault;
    }

private:
    struct Planned {
        Key key;
        int skip = 0;
        std::optional<Fault> fault;
        std::function<void()> change;
    };
    std::vector<Planned> m_plan;
};
