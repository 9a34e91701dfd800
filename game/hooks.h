// What the game steps ask of the world outside the game logic: drawing, the status panel and the music.
#pragma once

namespace marvoke {

class GameHooks {
public:
    virtual ~GameHooks() = default;

    // Redraw the whole backdrop from the state (end of a new game, every blast).
    virtual void refresha() = 0;
    // The new game's music step: rewind the tune, then play it.
    virtual void rewindAndPlayMusic() = 0;

    // The tick's steps that belong to the sprite layer, the status panel and the screen.
    virtual void restorabackcolpi() = 0;
    virtual void salvabackcolpi() = 0;
    virtual void disegnacolpi() = 0;
    virtual void aggiornabarre() = 0;
    virtual void present() = 0;
};

}  // namespace marvoke
