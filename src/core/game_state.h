#pragma once
#include "engine/world.h"

namespace coinville {

// The one record of the game's state: made once at the end of the introduction (or by a
// new game started in any room), carried through every room change until a restart.
// Every object reads and writes these variables by name; all are plain numbers.
class control_object : public engine::Instance {
  COINVILLE_KIND(control_object)

 public:
  control_object() { persistent = true; }

  // ---- purse, prompts and the coin display
  double coins = 0;           // the purse; spenders test it is above 0 first
  double coinshow = 0;        // 1 while "COINS:  " and the purse are shown (timer 1 ends it)
  double interact = 0;        // 1 while the hero stands at a talk zone
  double interactitem = 0;    // 1 while the hero touches an interactive thing
  double interactarcade = 0;  // 1 while the hero stands at an arcade cabinet
  double arcadecabinet = 0;   // the cabinet he stands at, 1 to 4, or 0

  // ---- clock: step counters
  double clockminutes = 0;  // 0..3999
  double clockhours = 0;    // 0..31999

  // ---- travel and people shared between rooms
  double destination = 0;  // bus stop chosen: 1 home03, 2 beach01, 3 carnival01, 4 city01, 5 park01
  double customer1 = 0, customer2 = 0, customer3 = 0, customer4 = 0;  // diner customers' poses

  // ---- scene and quest flags
  double applepie = 0, applereturn = 0, oldman = 0, animal = 0, rubberboat = 0;
  double bumpercars = 0, zooentrance = 0, lantern = 0, manbridge = 0, manpark = 0;
  double boypark = 0, billboard = 0, skateintro = 0, balloonappear = 0, theatreappear = 0;
  double zooappear = 0, pierappear = 0, divedisappear = 0, diveplus = 0, helicopter = 0;
  double skatepossible = 0, divepossible = 0, magicflowerblue = 0, magicflowerred = 0;
  double chaselevel = 0, throwlevel = 0;

  // ---- drawn at random when the state is made, fixed for the game
  double code1 = 0, code2 = 0, code3 = 0, code4 = 0;  // the security code, 1..9 each
  double magicbird = 0;   // 1..6
  double magicdoor = 0;   // 1..6
  double sandselect = 0;  // 1..2
  double artifact = 0;    // 1..4

  // ---- the code typed on the security terminal, 1..9 each once typed
  double digit1 = 0, digit2 = 0, digit3 = 0, digit4 = 0;

  // ---- arcade results: 0 undecided, 1 won, 2 game over
  double vgracewin = 0, vgknightwin = 0, vgalienwin = 0, vgrobotwin = 0;

  // ---- challenge flags: per challenge a play flag (0 not yet, 1 played or declined;
  // logplay 2 when declined) and a result flag (0 none, 1 won, 2 lost)
  double catchplay = 0, gamecatch = 0;        // apple catching, home04
  double dinerplay = 0, gamediner = 0;        // waiting tables, diner
  double logplay = 0, gamelog = 0;            // log river, home11
  double climbplay = 0, gameclimb = 0;        // vine climb, zoo05
  double sealplay = 0, gameseal = 0;          // seal contest, zoo03
  double wellplay = 0, gamewell = 0;          // wishing well, home07
  double sandplay = 0, gamesand = 0;          // sand sculptures, beach07
  double pumpplay = 0, gamepump = 0;          // dinghy pump, beach05
  double diveplay = 0, gamedive = 0;          // volcano dive, beach03
  double fishingplay = 0, gamefishing = 0;    // river clean-up, carnival04
  double hammerplay = 0, gamehammer = 0;      // strength tester, carnival06
  double throwplay = 0, gamethrow = 0;        // target throwing, carnival08
  double skateplay = 0, gameskate = 0;        // mail delivery, city08
  double dojoplay = 0, gamedojo = 0;          // dojo defence, dojo
  double magicplay = 0, gamemagic = 0;        // magic show, city03
  double elevatorplay = 0, gameelevator = 0;  // security building, city06
  double spotplay = 0, gamespot = 0;          // animal counting, park02
  double mazeplay = 0, gamemaze = 0;          // bird maze, park04
  double balloonplay = 0, gameballoon = 0;    // balloon flight, park06
  double chaseplay = 0, gamechase = 0;        // obstacle sprint, park08
  double coneplay = 0, gamecone = 0;          // traffic cones, city08
  double diveplusplay = 0, gamediveplus = 0;  // second volcano dive, beach02

  // ---- lasting records of the challenges. The flags above are set back to 0 by the
  // rooms next to a host (so a challenge can be played again) and by retries; what must
  // still be known later (the closing pictures, scenes waiting for a result, offers that
  // need an earlier one played) reads these instead. Per challenge word W (the play flag
  // without "play": catch, diner, log, ...): everplayed_W becomes 1 the first time Wplay
  // is not 0, everwon_W the first time gameW is 1, everlost_W the first time gameW is 2.
  // They are recorded every step and cleared only by a restart.
  double everplayed_catch = 0, everwon_catch = 0, everlost_catch = 0;
  double everplayed_diner = 0, everwon_diner = 0, everlost_diner = 0;
  double everplayed_log = 0, everwon_log = 0, everlost_log = 0;
  double everplayed_climb = 0, everwon_climb = 0, everlost_climb = 0;
  double everplayed_seal = 0, everwon_seal = 0, everlost_seal = 0;
  double everplayed_well = 0, everwon_well = 0, everlost_well = 0;
  double everplayed_sand = 0, everwon_sand = 0, everlost_sand = 0;
  double everplayed_pump = 0, everwon_pump = 0, everlost_pump = 0;
  double everplayed_dive = 0, everwon_dive = 0, everlost_dive = 0;
  double everplayed_fishing = 0, everwon_fishing = 0, everlost_fishing = 0;
  double everplayed_hammer = 0, everwon_hammer = 0, everlost_hammer = 0;
  double everplayed_throw = 0, everwon_throw = 0, everlost_throw = 0;
  double everplayed_skate = 0, everwon_skate = 0, everlost_skate = 0;
  double everplayed_dojo = 0, everwon_dojo = 0, everlost_dojo = 0;
  double everplayed_magic = 0, everwon_magic = 0, everlost_magic = 0;
  double everplayed_elevator = 0, everwon_elevator = 0, everlost_elevator = 0;
  double everplayed_spot = 0, everwon_spot = 0, everlost_spot = 0;
  double everplayed_maze = 0, everwon_maze = 0, everlost_maze = 0;
  double everplayed_balloon = 0, everwon_balloon = 0, everlost_balloon = 0;
  double everplayed_chase = 0, everwon_chase = 0, everlost_chase = 0;
  double everplayed_cone = 0, everwon_cone = 0, everlost_cone = 0;
  double everplayed_diveplus = 0, everwon_diveplus = 0, everlost_diveplus = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_pressed(engine::Key k) override;
  void on_draw_screen(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;
};

// Registers the game state's kind.
void define_game_state(engine::GameDef& def);

}  // namespace coinville
