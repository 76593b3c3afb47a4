// The test's own station on a site's cable. It keeps every atom that passes, and can send frames of its own.
#pragma once

#include <map>

#include "cabinet/site/stepped_link.h"
#include "games/VK7/core/atoms.h"

namespace linked {

enum Node { Master = 1, Slave, Spectator };

template <class T>
struct Heard {
    double time;  // seconds since the pods were switched on
    T atom;
};

class Traffic {
public:
    void record(double time, pc::ByteSpan frame);

    int framesFrom(Node node) const { return frames_.contains(node) ? frames_.at(node) : 0; }

    template <class T>
    std::vector<Heard<T>> from(Node node) const {
        std::vector<Heard<T>> found;
        if (!atoms_.contains(node)) return found;
        for (const auto& [time, atom] : atoms_.at(node)) {
            if (const T* wanted = std::get_if<T>(&atom)) found.push_back({time, *wanted});
        }
        return found;
    }

    // Each change of the first slot's mode.
    std::vector<vk7::GameMode> modesOf(Node node) const;
    vk7::GameMode modeAt(Node node, double time) const;

    int refusedAtoms = 0;  // that the receivers drop as damaged
    std::size_t digest = 0;

private:
    std::map<int, int> frames_;
    std::map<int, std::vector<Heard<vk7::Atom>>> atoms_;
};

class Wiretap {
public:
    Wiretap(const std::string& siteList, int node);

    double now() const { return pc::toSeconds(clock_.now()); }
    void step() { clock_.spend(cabinet::kStep); }

    // To the game's group. An atom is its id, its length in 16 bits, and its data.
    void send(pc::ByteSpan atoms);

    Traffic traffic;

private:
    pc::Clock clock_;
    cabinet::SteppedLink link_;
};

}  // namespace linked
