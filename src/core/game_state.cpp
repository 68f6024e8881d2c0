#include "core/game_state.h"

#include "core/var_names.h"

namespace coinville {

void control_object::on_create() {}
void control_object::on_step() {}
void control_object::on_timer(int) {}
void control_object::on_key_pressed(engine::Key) {}
void control_object::on_draw(engine::Canvas&) {}

void control_object::bind(engine::VarVisitor& v) {
  v(NAMED(coins))(NAMED(coinshow))(NAMED(interact))(NAMED(interactitem))(NAMED(interactarcade))
   (NAMED(arcadecabinet))(NAMED(clockminutes))(NAMED(clockhours))(NAMED(destination))
   (NAMED(customer1))(NAMED(customer2))(NAMED(customer3))(NAMED(customer4))(NAMED(applepie))
   (NAMED(applereturn))(NAMED(oldman))(NAMED(animal))(NAMED(rubberboat))(NAMED(bumpercars))
   (NAMED(zooentrance))(NAMED(lantern))(NAMED(manbridge))(NAMED(manpark))(NAMED(boypark))
   (NAMED(billboard))(NAMED(skateintro))(NAMED(balloonappear))(NAMED(theatreappear))
   (NAMED(zooappear))(NAMED(pierappear))(NAMED(divedisappear))(NAMED(diveplus))
   (NAMED(helicopter))(NAMED(skatepossible))(NAMED(divepossible))(NAMED(magicflowerblue))
   (NAMED(magicflowerred))(NAMED(chaselevel))(NAMED(throwlevel))(NAMED(code1))(NAMED(code2))
   (NAMED(code3))(NAMED(code4))(NAMED(magicbird))(NAMED(magicdoor))(NAMED(sandselect))
   (NAMED(artifact))(NAMED(digit1))(NAMED(digit2))(NAMED(digit3))(NAMED(digit4))
   (NAMED(vgracewin))(NAMED(vgknightwin))(NAMED(vgalienwin))(NAMED(vgrobotwin))
   (NAMED(catchplay))(NAMED(gamecatch))(NAMED(dinerplay))(NAMED(gamediner))(NAMED(logplay))
   (NAMED(gamelog))(NAMED(climbplay))(NAMED(gameclimb))(NAMED(sealplay))(NAMED(gameseal))
   (NAMED(wellplay))(NAMED(gamewell))(NAMED(sandplay))(NAMED(gamesand))(NAMED(pumpplay))
   (NAMED(gamepump))(NAMED(diveplay))(NAMED(gamedive))(NAMED(fishingplay))(NAMED(gamefishing))
   (NAMED(hammerplay))(NAMED(gamehammer))(NAMED(throwplay))(NAMED(gamethrow))(NAMED(skateplay))
   (NAMED(gameskate))(NAMED(dojoplay))(NAMED(gamedojo))(NAMED(magicplay))(NAMED(gamemagic))
   (NAMED(elevatorplay))(NAMED(gameelevator))(NAMED(spotplay))(NAMED(gamespot))(NAMED(mazeplay))
   (NAMED(gamemaze))(NAMED(balloonplay))(NAMED(gameballoon))(NAMED(chaseplay))(NAMED(gamechase))
   (NAMED(coneplay))(NAMED(gamecone))(NAMED(diveplusplay))(NAMED(gamediveplus))
   (NAMED(everplayed_catch))(NAMED(everwon_catch))(NAMED(everlost_catch))
   (NAMED(everplayed_diner))(NAMED(everwon_diner))(NAMED(everlost_diner))(NAMED(everplayed_log))
   (NAMED(everwon_log))(NAMED(everlost_log))(NAMED(everplayed_climb))(NAMED(everwon_climb))
   (NAMED(everlost_climb))(NAMED(everplayed_seal))(NAMED(everwon_seal))(NAMED(everlost_seal))
   (NAMED(everplayed_well))(NAMED(everwon_well))(NAMED(everlost_well))(NAMED(everplayed_sand))
   (NAMED(everwon_sand))(NAMED(everlost_sand))(NAMED(everplayed_pump))(NAMED(everwon_pump))
   (NAMED(everlost_pump))(NAMED(everplayed_dive))(NAMED(everwon_dive))(NAMED(everlost_dive))
   (NAMED(everplayed_fishing))(NAMED(everwon_fishing))(NAMED(everlost_fishing))
   (NAMED(everplayed_hammer))(NAMED(everwon_hammer))(NAMED(everlost_hammer))
   (NAMED(everplayed_throw))(NAMED(everwon_throw))(NAMED(everlost_throw))
   (NAMED(everplayed_skate))(NAMED(everwon_skate))(NAMED(everlost_skate))
   (NAMED(everplayed_dojo))(NAMED(everwon_dojo))(NAMED(everlost_dojo))(NAMED(everplayed_magic))
   (NAMED(everwon_magic))(NAMED(everlost_magic))(NAMED(everplayed_elevator))
   (NAMED(everwon_elevator))(NAMED(everlost_elevator))(NAMED(everplayed_spot))
   (NAMED(everwon_spot))(NAMED(everlost_spot))(NAMED(everplayed_maze))(NAMED(everwon_maze))
   (NAMED(everlost_maze))(NAMED(everplayed_balloon))(NAMED(everwon_balloon))
   (NAMED(everlost_balloon))(NAMED(everplayed_chase))(NAMED(everwon_chase))
   (NAMED(everlost_chase))(NAMED(everplayed_cone))(NAMED(everwon_cone))(NAMED(everlost_cone))
   (NAMED(everplayed_diveplus))(NAMED(everwon_diveplus))(NAMED(everlost_diveplus));}

void define_game_state(engine::GameDef& def) { def.kinds.add<control_object>(); }

}  // namespace coinville
