// Each starter level can be won by a plain greedy player under the plainest rules:
// lines of three or more clear (an iced bird matches in place and loses a layer, a
// mus loses one beside a clear), pieces fall straight or slide past blockers, a line
// of four counts as one special bird made, and there are no line blasts, bombs,
// shuffles or end bonus. The full rules add power, so the levels only get easier.
#include <gtest/gtest.h>

#include <set>

#include "asset_tree.h"
#include "engine/base/random.h"

namespace {

struct Cell {
    int colour = -1;  // -1: no bird (empty, or a blocker below)
    int ice = 0;      // layers of ice over the bird
    int mus = 0;      // layers of a mus blocker standing here
    int sludge = 0;   // layers of sludge floor
    bool hole = false;
    bool prop = false;
};

class Sim {
  public:
    Sim(const Json::Value& L, long seed) : L_(L) {
        rng_.seed(seed);
        w_ = L["visibleSize"]["width"].asInt();
        h_ = L["visibleSize"]["height"].asInt() + L["numberOfRowsUnderVisibleBoard"].asInt();
        for (auto& c : L["randNodeType"]) colours_.push_back(c.asInt() == 7 ? 6 : c.asInt());
        if (colours_.empty()) colours_ = {0, 1, 2, 3, 4, 5, 6};
        cells_.assign(w_ * h_, Cell{});
        const std::string letters = "GYPRBIO";
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                Cell& c = at(x, y);
                std::string t = L["tiles"][h_ - 1 - y][x].asString(),
                            p = L["pieces"][h_ - 1 - y][x].asString();
                c.hole = t == "E" || t == "S";
                if (!t.empty() && t[0] == 'J') c.sludge = t.size() > 1 ? t[1] - '0' : 1;
                if (p == "@")
                    c.colour = draw();
                else if (p.size() == 1 && letters.find(p) != std::string::npos)
                    c.colour = int(letters.find(p));
                else if (p[0] == 'T')
                    c.mus = p.size() > 1 ? p[1] - '0' : 1;
                else if (p == "K" || p == "H" || p == "F")
                    c.prop = true;
            }
        for (Json::ArrayIndex i = 0; i < L["icePos"].size(); ++i)
            at(L["icePos"][i][0].asInt(), L["icePos"][i][1].asInt()).ice = L["iceType"][i].asInt() + 1;
        for (int k = 1; k <= 4; ++k) {
            int t = L["targetType" + std::to_string(k)].asInt();
            if (t) targets_.push_back({t, L["targetCount" + std::to_string(k)].asInt()});
        }
        propsLive_ = L["propAppear"].asInt();
        while (clearMatches(false)) settle();  // a fair start: no free matches
    }

    // Plays greedily until the level is won or the moves run out.
    bool play() {
        int moves = L_["moveLimit"].asInt();
        if (moves <= 0) moves = L_["timeLimit"].asInt() / 4;  // a move every four seconds on the clock
        for (int m = 0; m < moves && !won(); ++m) {
            int best = -1, bx = 0, by = 0, bdx = 0;
            for (int y = 0; y < h_; ++y)
                for (int x = 0; x < w_; ++x)
                    for (int d = 0; d < 2; ++d) {
                        int x2 = x + (d == 0), y2 = y + (d == 1);
                        if (x2 >= w_ || y2 >= h_ || !movable(x, y) || !movable(x2, y2)) continue;
                        Sim trial = *this;
                        trial.swap(x, y, x2, y2);
                        int gain = trial.clearMatches(true);
                        if (gain > best) best = gain, bx = x, by = y, bdx = d;
                    }
            if (best <= 0) return false;  // stuck: the full game would shuffle; count it a loss
            swap(bx, by, bx + (bdx == 0), by + (bdx == 1));
            while (clearMatches(false)) settle();
        }
        return won();
    }

  private:
    Cell& at(int x, int y) { return cells_[x + y * w_]; }
    int draw() { return colours_[rng_.next() % colours_.size()]; }
    bool movable(int x, int y) { return (at(x, y).colour >= 0 && at(x, y).ice == 0) || at(x, y).prop; }
    void swap(int x, int y, int x2, int y2) {
        Cell &a = at(x, y), &b = at(x2, y2);
        std::swap(a.colour, b.colour);
        std::swap(a.prop, b.prop);
    }

    bool won() const {
        int type = L_.isMember("mapType") ? L_["mapType"].asInt() : 1;
        if (type == 1) return score_ >= L_["levelMasteryScore1"].asInt();
        if (type == 3) return collected_ >= L_["propCount"].asInt();
        if (score_ < L_["levelMasteryScore1"].asInt()) return false;  // below every star counts as a loss
        for (auto& t : targets_)
            if (t.second > 0) return false;
        return true;
    }
    void count(int type, int n = 1) {
        for (auto& t : targets_)
            if (t.first == type) t.second -= n;
    }

    // Clears every line of three or more; returns a worth for the greedy choice.
    int clearMatches(bool trial) {
        std::vector<bool> hit(cells_.size(), false);
        bool any = false;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                for (int d = 0; d < 2; ++d) {
                    int c = at(x, y).colour, n = 0;
                    if (c < 0 || at(x, y).prop) continue;
                    while (true) {
                        int xx = x + (d == 0) * n, yy = y + (d == 1) * n;
                        if (xx >= w_ || yy >= h_ || at(xx, yy).colour != c || at(xx, yy).prop) break;
                        ++n;
                    }
                    if (n < 3) continue;
                    any = true;
                    if (n >= 4) count(17);  // a special bird made; the player sets it off later
                    for (int i = 0; i < n; ++i) hit[(x + (d == 0) * i) + (y + (d == 1) * i) * w_] = true;
                }
        if (!any) return 0;
        int worth = 0;
        for (int i = 0; i < int(cells_.size()); ++i) {
            if (!hit[i]) continue;
            Cell& c = cells_[i];
            int x = i % w_, y = i / w_;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < w_ && ny < h_ && at(nx, ny).mus > 0 && --at(nx, ny).mus == 0)
                    worth += 3;
            }
            score_ += 20;
            worth += 1;
            for (int k = y + 1; k < h_; ++k)
                if (at(x, k).prop) worth += 3;
            if (c.ice > 0) {
                worth += 4;  // the player aims at the ice
                if (--c.ice == 0) count(16);
                continue;
            }
            if (c.colour <= 4)
                count(c.colour + 7);
            else
                count(c.colour + 9);
            if (c.sludge > 0 && --c.sludge == 0) count(2), worth += 4;
            for (auto& t : targets_)
                if (t.first == c.colour + 7 && t.second > 0) worth += 2;
            c.colour = -1;
        }
        (void)trial;
        return worth;
    }

    bool empty(int x, int y) {
        Cell& c = at(x, y);
        return !c.hole && c.mus == 0 && c.colour < 0 && !c.prop;
    }
    bool canFall(int x, int y) { return movable(x, y); }
    bool blocked(int x, int y) {
        Cell& c = at(x, y);
        return c.hole || c.mus > 0 || (c.colour >= 0 && c.ice > 0);
    }
    void movePiece(int fx, int fy, int tx, int ty) {
        Cell &f = at(fx, fy), &t = at(tx, ty);
        t.colour = f.colour, t.ice = f.ice, t.prop = f.prop;
        f.colour = -1, f.ice = 0, f.prop = false;
    }
    void spawn(int x, int y) {
        int type = L_.isMember("mapType") ? L_["mapType"].asInt() : 1;
        // One prop at a time drops in until all of them have been on the board.
        if (type == 3 && propsLive_ == 0 &&
            propsSpawned_ < L_["propCount"].asInt() - L_["propAppear"].asInt()) {
            at(x, y).prop = true;
            ++propsLive_, ++propsSpawned_;
        } else {
            at(x, y).colour = draw();
        }
    }

    // Pieces fall straight down, slide past blockers diagonally, and new ones enter at the top.
    void settle() {
        for (bool moved = true; moved;) {
            moved = false;
            for (int y = 0; y < h_; ++y)
                for (int x = 0; x < w_; ++x) {
                    if (!empty(x, y)) continue;
                    if (y == h_ - 1) {
                        spawn(x, y);
                        moved = true;
                    } else if (canFall(x, y + 1)) {
                        movePiece(x, y + 1, x, y);
                        moved = true;
                    }
                }
            for (int y = 0; !moved && y + 1 < h_; ++y)
                for (int x = 0; !moved && x < w_; ++x) {
                    if (!empty(x, y) || !blocked(x, y + 1)) continue;
                    for (int dx : {-1, 1})
                        if (!moved && x + dx >= 0 && x + dx < w_ && canFall(x + dx, y + 1)) {
                            movePiece(x + dx, y + 1, x, y);
                            moved = true;
                        }
                }
            for (auto& e : L_["hint"]) {  // props reaching an exit are collected
                Cell& c = at(e[0].asInt(), e[1].asInt());
                if (!c.prop) continue;
                c.prop = false;
                ++collected_, --propsLive_, score_ += 500;
                moved = true;
            }
        }
        for (auto& t : targets_) t.second = std::max(t.second, 0);
    }

    const Json::Value& L_;  // the level file, outliving the simulation
    vx::Rand48 rng_;
    int w_ = 0, h_ = 0, score_ = 0, collected_ = 0, propsLive_ = 0, propsSpawned_ = 0;
    std::vector<int> colours_;
    std::vector<Cell> cells_;
    std::vector<std::pair<int, int>> targets_;
};

}  // namespace

TEST(StarterLevels, AGreedyPlayerWinsMostGames) {
    for (auto& r : at::loadRequired()) {
        if (r.kind != "level") continue;
        std::string rel = r.path.substr(std::string("mapData/").size()), text;
        Json::Value level;
        ASSERT_TRUE(at::readFile(at::sourcePath("assets/levels/" + rel), text) && at::parseJson(text, level))
            << rel;
        int wins = 0;
        const int games = 12;
        for (int seed = 1; seed <= games; ++seed) wins += Sim(level, seed).play() ? 1 : 0;
        EXPECT_GE(wins, games / 2) << rel << " won " << wins << " of " << games << " greedy games";
    }
}
