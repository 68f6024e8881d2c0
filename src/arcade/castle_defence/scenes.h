#pragma once
// The three scenes around the play: the title screen, the story crawl with the swordsman's
// parade of monsters, and the ending crawl with the knight riding away.
#include <span>
#include <string_view>

#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- title screen

class vgknighttitle_object : public engine::Instance {
  COINVILLE_KIND(vgknighttitle_object)

 public:
  vgknighttitle_object() { visible = false; }
  void on_create() override;
  void on_timer(int n) override;
  void on_key_pressed(engine::Key k) override;
};

class vgtitlesword_object : public engine::Instance {
  COINVILLE_KIND(vgtitlesword_object)

 public:
  void on_create() override;
  void on_step() override;
};

class vgflash_object : public engine::Instance {
  COINVILLE_KIND(vgflash_object)

 public:
  void on_create() override;
  void on_animation_end() override { destroy(); }
};

// Sparkles for 16 steps, rests for 100, and so on.
class vgtitleswordjewel_object : public engine::Instance {
  COINVILLE_KIND(vgtitleswordjewel_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// A word of the title sliding to its resting height.
class title_word : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  title_word(const char* sprite, double rest_y, double speed)
      : sprite_(sprite), rest_y_(rest_y), speed_(speed) {}

 private:
  const char* sprite_;
  double rest_y_, speed_;
};

class vgtitlemighty_object : public title_word {
  COINVILLE_KIND(vgtitlemighty_object)

 public:
  vgtitlemighty_object() : title_word("vgtitlemighty_sprite", 126, 2) {}
};

class vgtitleknight_object : public title_word {
  COINVILLE_KIND(vgtitleknight_object)

 public:
  vgtitleknight_object() : title_word("vgtitleknight_sprite", 294, -2) {}
};

// ---------------------------------------------------------------- the two crawls

// Lines of text rising 0.4 px per step, ten times as fast while fire is held.
class crawl_text : public engine::Instance {
 public:
  double buttonpress = 0;

  void on_create() override { buttonpress = 0; }
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void on_key_held(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(buttonpress)); }

 protected:
  crawl_text(std::span<const std::string_view> lines, double end_y)
      : lines_(lines), end_y_(end_y) {
    depth = -1000;  // over the parade
  }
  virtual void on_scrolled_away() = 0;

 private:
  std::span<const std::string_view> lines_;
  double end_y_;
};

class vgintroduction_object : public engine::Instance {
  COINVILLE_KIND(vgintroduction_object)

 public:
  vgintroduction_object() { visible = false; }
  void on_create() override;
};

class vgintroductiontext_object : public crawl_text {
  COINVILLE_KIND(vgintroductiontext_object)

 public:
  vgintroductiontext_object();

 protected:
  void on_scrolled_away() override;
};

class vgswordsmanintro_object : public engine::Instance {
  COINVILLE_KIND(vgswordsmanintro_object)

 public:
  double swordsmanstand = 0;  // 1 once he has stopped sending monsters
  double enemyselect = 0;     // 1 zombie, 2 demon

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(swordsmanstand))(NAMED(enemyselect)); }
};

class parade_monster : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  parade_monster(const char* sprite, double speed) : sprite_(sprite), speed_(speed) {}

 private:
  const char* sprite_;
  double speed_;
};

class zombieintro_object : public parade_monster {
  COINVILLE_KIND(zombieintro_object)

 public:
  zombieintro_object() : parade_monster("vgzombiewalkleft_sprite", 2) {}
};

class demonintro_object : public parade_monster {
  COINVILLE_KIND(demonintro_object)

 public:
  demonintro_object() : parade_monster("vgdemonredrunleft_sprite", 4) {}
};

class vgending_object : public engine::Instance {
  COINVILLE_KIND(vgending_object)

 public:
  vgending_object() { visible = false; }
  void on_create() override;
  void on_timer(int) override { world().goto_next(); }
};

class vgendingtext_object : public crawl_text {
  COINVILLE_KIND(vgendingtext_object)

 public:
  vgendingtext_object();

 protected:
  void on_scrolled_away() override;
};

// The knight riding away, hoofbeats three by three.
class vgknighthorse_object : public engine::Instance {
  COINVILLE_KIND(vgknighthorse_object)

 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

}  // namespace coinville
