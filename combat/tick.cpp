// The game tick: the fixed order in which the steps of one 50 ms tick run.
#include "combat/computer.h"
#include "combat/flow.h"
#include "combat/ships.h"
#include "combat/shots.h"

namespace marvoke {

void tick(Game& g)
{
    if (g.settings.paused()) {
        return;
    }
    g.hooks.restorabackcolpi();
    gestioneships(g);
    gestionecolpi(g);
    if (g.settings.rightPlayer() == 1) {
        computerplay(g);
    }
    g.hooks.salvabackcolpi();
    g.hooks.disegnacolpi();
    g.hooks.aggiornabarre();
    g.hooks.present();
}

}  // namespace marvoke
