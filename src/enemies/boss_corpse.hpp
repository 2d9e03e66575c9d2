#pragma once

#include <array>

#include "enemies/corpse.hpp"

namespace vk {

/// What is left of either boss.
class BossCorpse : public Corpse {
public:
    using Corpse::Corpse;

    bool die_int = false;  ///< Its death throes have ended, and the fight with them.

protected:
    /// `doors` are the identifiers that the arena gives its two doors.
    void end_fight(Achievement achievement, std::array<int, 2> doors);
};

/// Lies for three seconds and fades.
class o_enemy_boss_bug_die final : public BossCorpse {
public:
    static constexpr Kind object_index = Kind::o_enemy_boss_bug_die;
    using BossCorpse::BossCorpse;

private:
    void cry_out() const override;
    void lie_still() override;
};

/// Swells and blows up. It stays on unseen, to show that the fight is over.
class o_enemy_boss_poison_die final : public BossCorpse {
public:
    static constexpr Kind object_index = Kind::o_enemy_boss_poison_die;
    using BossCorpse::BossCorpse;

private:
    void cry_out() const override;
    void lie_still() override;
};

}  // namespace vk
