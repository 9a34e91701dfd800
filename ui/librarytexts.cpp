// The phrases of the network, replay and music libraries and their translation by pattern.
#include "ui/librarytexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstring>
#include <vector>

namespace marvoke {

namespace {

// Finds which fixed English phrase a finished message was made from and gives the message back in
// the player's language. On first use each phrase of the table becomes an anchored regular
// expression whose groups stand for its values. A message is tried against the phrases of its
// context in table order, and the first match wins, so the order of the table is part of the
// logic. The captured values are looked up as phrases themselves, then set into the translated
// text by their numbers. A message that matches nothing comes back unchanged.
struct Phrase {
    // Both the filter for the lookup and the context handed to Qt's translator, so it must be the
    // same word as in the QT_TRANSLATE_NOOP beside it. The same sentence may stand under two
    // contexts: "The network library could not be set up." is listed for "Network" and for
    // "Online", and each is translated on its own.
    const char* context;
    // UTF-8, since some phrases hold "…". The text serves twice, as the key of the translation and
    // as the model for the pattern, so it has to agree with the library's wording to the letter:
    // one changed word or full stop and the message no longer matches and stays English.
    const char* source;
};

// Every phrase as the libraries write it, %1, %2... where they put a value.
constexpr Phrase phrases[] = {
    // net/session.cpp and net/spectator.cpp: what the network box and the game page say.
    {"Network", QT_TRANSLATE_NOOP("Network", "'%1' is not a port number (1..65535)")},
    {"Network", QT_TRANSLATE_NOOP("Network", "'%1' is not a host name or IPv4 address")},
    {"Network", QT_TRANSLATE_NOOP("Network", "'%1' is not an IPv6 address")},
    {"Network", QT_TRANSLATE_NOOP("Network", "'%1' is not written [IPv6 address]:PORT")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The network library could not be set up.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Cannot listen on UDP port %1: is another program using it?")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Cannot open a UDP socket.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Cannot connect to %1.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Looking up %1…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Could not look up %1: no answer within %2 s.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Could not look up %1: %2.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "no such host")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Connecting to %1…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Waiting for a player on port %1…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "%1 Waiting for a player on port %2…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Connected to %1, agreeing on the game…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "A player is joining…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "A player did not finish joining.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "version %1 (network protocol %2)")},
    {"Network", QT_TRANSLATE_NOOP("Network", "A player with %1 was turned away: this game is %2.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The host runs %1, this game is %2: the game cannot start.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The host at %1 is already playing with someone else.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "This match is waiting for its own player.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Playing against the other player (you are the left ship).")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Playing against the other player (you are the right ship).")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The two games went out of step at tick %1; stopping…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The two games went out of step at tick %1: the network game is stopped; %2.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "no report was written")},
    {"Network", QT_TRANSLATE_NOOP("Network", "the report is in %1")},
    {"Network", QT_TRANSLATE_NOOP("Network", "the report could not be written to %1")},
    {"Network", QT_TRANSLATE_NOOP("Network", "No game answered at %1.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The other player left the game; it goes on here as a local game.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The other side found our messages malformed and closed the connection.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The other side found the two games out of step: the network game is stopped.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The connection to the other player was lost; the game goes on here as a local game.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "A player sent a malformed message (%1) and was turned away.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The other side sent a malformed message (%1); the connection is closed.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Messages that do not fit this match arrived (%1): damaged on the way or not from the other player. The network game is stopped.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "You left the network game.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Connection lost, trying to reconnect… (%1 s)")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The connection is back; playing on.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The other player's game ended. Waiting %1 s for them to come back…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The other player did not come back within %1 s; the game goes on here as a local game.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The other player is back and catching up; playing on.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Back in the match; catching up…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Waiting %1 s for the other player to come back to the match…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The other player is back; taking the match up again…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The other player did not come back within %1 s.")},
    // A spectator's own words: net/spectator.cpp.
    {"Network", QT_TRANSLATE_NOOP("Network", "Connecting to %1 to watch…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Connected to %1, asking to watch…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "Watching the match at %1.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "No match is being played at %1 yet; asking again…")},
    {"Network", QT_TRANSLATE_NOOP("Network", "No match is being played at %1.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "As many are watching the match at %1 as may.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The host at %1 runs another version of the game.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The match is over.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The match at %1 stopped sending; watching has ended.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The host dropped this spectator: it fell behind or stopped answering.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The host dropped this spectator for its messages.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The connection to the match was lost; watching has ended.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The host sent a malformed message (%1); watching has ended.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The host sent the match out of order; watching has ended.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The match as the host sent it cannot be played: %1.")},
    {"Network", QT_TRANSLATE_NOOP("Network", "The host sent a message a spectator has no use for; watching has ended.")},
    // The reasons given inside "a malformed message (...)".
    {"Network", QT_TRANSLATE_NOOP("Network", "an unexpected piece of the match")},
    {"Network", QT_TRANSLATE_NOOP("Network", "the match so far cannot be read: %1")},
    {"Network", QT_TRANSLATE_NOOP("Network", "an unexpected input of our own")},
    {"Network", QT_TRANSLATE_NOOP("Network", "the match so far ends before the tick the host has run")},
    {"Network", QT_TRANSLATE_NOOP("Network", "an unexpected greeting")},
    {"Network", QT_TRANSLATE_NOOP("Network", "an unexpected welcome")},
    {"Network", QT_TRANSLATE_NOOP("Network", "an unexpected refusal")},
    {"Network", QT_TRANSLATE_NOOP("Network", "an unexpected seat")},
    {"Network", QT_TRANSLATE_NOOP("Network", "an unexpected resume")},
    {"Network", QT_TRANSLATE_NOOP("Network", "an unexpected rejoin")},
    {"Network", QT_TRANSLATE_NOOP("Network", "input before the game started")},
    {"Network", QT_TRANSLATE_NOOP("Network", "settings from the joining side")},
    {"Network", QT_TRANSLATE_NOOP("Network", "input for tick %1 out of order")},
    {"Network", QT_TRANSLATE_NOOP("Network", "input for tick %1 too far ahead")},
    {"Network", QT_TRANSLATE_NOOP("Network", "a state hash before the game started")},
    {"Network", QT_TRANSLATE_NOOP("Network", "a state hash for tick %1 out of turn")},
    {"Network", QT_TRANSLATE_NOOP("Network", "a second trace")},
    {"Network", QT_TRANSLATE_NOOP("Network", "a trace before the game started")},
    {"Network", QT_TRANSLATE_NOOP("Network", "a count of watchers from the joining side")},
    {"Network", QT_TRANSLATE_NOOP("Network", "a message a player has no use for")},
    {"Network", QT_TRANSLATE_NOOP("Network", "message too short")},
    {"Network", QT_TRANSLATE_NOOP("Network", "message too long")},
    {"Network", QT_TRANSLATE_NOOP("Network", "unknown message type %1")},
    // net/online: playing over the Internet, through a game server.
    {"Online", QT_TRANSLATE_NOOP("Online", "Playing over the Internet is not available: %1.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "no module")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The other player's key was unusable.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The encryption library could not be set up.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "No network address to play on was found here.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "No path to the other player was found: the routers between you let nothing through.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "No path to the other player was found within %1 s.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The other player's network addresses were unreadable.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The network library could not be set up.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The server offers no relay, so a relayed path cannot be made.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The server %1 offers no game rooms (no multi-user chat).")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The server %1 would not set up the game room.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "This game already has two players.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The server %1 would not open the game room: %2.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The server %1 would not open the game room.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "There is no game with the code %1: check it, or ask for a new one.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The game with the code %1 has ended.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The other player left.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The server %1 gave no room for a new game.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The other player's message was unreadable.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The connection was tampered with on the way: the other player's key did not match the invite code, so the game did not connect.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "Cannot reach the server %1.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The other player did not answer.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The server %1 did not answer.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The server %1 did not answer as a game server (XMPP) does.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "The connection to the server %1 was lost.")},
    {"Online", QT_TRANSLATE_NOOP("Online", "'%1' is not a port number (1..65535)")},
    {"Online", QT_TRANSLATE_NOOP("Online", "the server must be given by its name, as its XMPP address has it")},
    {"Online", QT_TRANSLATE_NOOP("Online", "the server must be given by its name, not a number, as its XMPP address has it")},
    // replay/replayfile.cpp and replay/replaystore.cpp: why a replay cannot be watched or kept.
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay file is empty")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "not a Marvoke replay file")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay file is too large (over %1 MiB)")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay file is truncated (%1 bytes)")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay file is truncated (%1 of %2 bytes)")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay was recorded by a newer Marvoke (file format %1; this one reads up to %2)")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay was recorded on a game area of %1 x %2 pixels; this game plays on %3 x %4")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay file is damaged: its checksum does not match its contents")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay file is damaged: no game version")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay file is damaged: the game version is not plain text")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay file is damaged: a win count is out of range")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay file is damaged: the computer's walk is out of range")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay file is damaged: %1 at the start is out of range")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay file is damaged: %1 at byte %2")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "cannot open %1: %2")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "cannot read %1: %2")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "%1 is not a replay file (not a regular file)")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "cannot make the folder %1")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "cannot write %1: %2")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay is too long (%1 minutes or more; a match may last up to %2 hours)")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay is too large (over %1 MiB)")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "the replay is of another file format")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "no number is left for a new match in %1")},
    // What "damaged: ... at byte N" names.
    {"Replay", QT_TRANSLATE_NOOP("Replay", "%1 bytes after the end")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "a header of the wrong size")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "file format 0")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "unknown record %1")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "%1 has the value %2 outside %3..%4")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "a setting's value is cut or too long")},
    {"Replay", QT_TRANSLATE_NOOP("Replay", "a run of idle ticks is cut, too long or shorter than 2")},
    // A file's error after its name; last, so that every whole phrase is tried first.
    {"Replay", QT_TRANSLATE_NOOP("Replay", "%1: %2")},
    // music/midifile.cpp and music/musicengine.cpp: the music's error box.
    {"Music", QT_TRANSLATE_NOOP("Music", "No MIDI file was named.")},
    {"Music", QT_TRANSLATE_NOOP("Music", "Cannot find the file \"%1\". Make sure the path and file name are correct.")},
    {"Music", QT_TRANSLATE_NOOP("Music", "Cannot read the file \"%1\": %2.")},
    {"Music", QT_TRANSLATE_NOOP("Music", "Cannot read the file \"%1\".")},
    {"Music", QT_TRANSLATE_NOOP("Music", "The file \"%1\" is empty.")},
    {"Music", QT_TRANSLATE_NOOP("Music", "The file \"%1\" is too large to be a MIDI tune (%2 bytes; at most %3 are played).")},
    {"Music", QT_TRANSLATE_NOOP("Music", "The file \"%1\" is not a MIDI file.")},
    {"Music", QT_TRANSLATE_NOOP("Music", "The MIDI file \"%1\" is cut short: %2.")},
    {"Music", QT_TRANSLATE_NOOP("Music", "The MIDI file \"%1\" is damaged: %2.")},
    {"Music", QT_TRANSLATE_NOOP("Music", "The MIDI file \"%1\" cannot be played: %2.")},
    {"Music", QT_TRANSLATE_NOOP("Music", "it is a folder")},
    {"Music", QT_TRANSLATE_NOOP("Music", "it is not a plain file")},
    {"Music", QT_TRANSLATE_NOOP("Music", "No General MIDI SoundFont was found (looked for %1 in %2); the package timgm6mb-soundfont provides one.")},
    {"Music", QT_TRANSLATE_NOOP("Music", "The SoundFont %1 is damaged: it cannot be loaded.")},
    {"Music", QT_TRANSLATE_NOOP("Music", "The SoundFonts %1 are damaged: none of them can be loaded.")},
    {"Music", QT_TRANSLATE_NOOP("Music", "No audio device could be opened (%1).")},
    {"Music", QT_TRANSLATE_NOOP("Music", "No audio device could be opened (%1). %2.")},
    {"Music", QT_TRANSLATE_NOOP("Music", "No MCI device open")},
    {"Music", QT_TRANSLATE_NOOP("Music", "Unknown error code")},
};

// A phrase as a pattern over whole messages: its values become lazy groups, so the fixed text decides where
// each value ends.
struct Pattern {
    // Points into the phrases table, which lives as long as the program, so the pointer needs no
    // owner and does not go stale.
    const Phrase* phrase;
    // Anchored at both ends: a phrase has to account for the whole message. A phrase standing
    // inside a longer message is found only when it is captured as a value and looked up by
    // itself.
    QRegularExpression match;
    std::vector<int> order;  // the placeholder number of each group, in the order they stand in the phrase
};

// Gives the compiled patterns in the order of the phrases table, which translate() relies on to
// try the more specific phrases first. Sorting them or grouping them differently would change
// which phrase a message is taken for.
const std::vector<Pattern>& patterns()
{
    // The lambda runs once, at the first call, and the result is kept: compiling an expression for
    // every phrase is too much work to repeat for each message. Initialisation of a local static
    // is also guarded by the language if two threads come here first together.
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> made;
        // Exactly one digit is read, so a phrase can number its values up to %9; "%10" would be
        // taken as %1 followed by a literal 0.
        static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
        for (const Phrase& p : phrases) {
            const QString source = QString::fromUtf8(p.source);
            QString expression = QStringLiteral("^");
            std::vector<int> order;
            // The end of the last placeholder handled, and so the start of the fixed text not yet
            // copied into the expression.
            qsizetype at = 0;
            for (auto it = placeholder.globalMatch(source); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // The fixed text is escaped because phrases contain brackets, dots and question
                // marks that would otherwise act as operators. "Could not look up %1: %2."
                // becomes, escapes aside, "^Could not look up (.+?): (.+?).$". As the groups are
                // lazy, "Could not look up a: b: c." gives "a" and "b: c": the first value stops
                // at the first place where the rest can still match. A group needs at least one
                // character, so a message with an empty value does not match its phrase.
                expression += QRegularExpression::escape(source.mid(at, m.capturedStart() - at)) + QStringLiteral("(.+?)");
                // Entry i belongs to capture group i + 1. Keeping the number apart from the
                // position lets a phrase name its values in another order, such as %2 before %1,
                // and still have each one land under its own number.
                order.push_back(m.captured(1).toInt());
                at = m.capturedEnd();
            }
            // The text after the last placeholder. In a phrase without values "at" is still 0, so
            // this is the whole phrase and the pattern matches just that sentence.
            expression += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
            // The option lets the dot match line breaks too, so a value that contains one, as a
            // file name may, is still captured. The loop variable is a reference, so &p is the
            // address of the table's entry and not of a copy that ends with the loop.
            made.push_back({&p, QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption), order});
        }
        return made;
    }();
    return all;
}

// Translates one message and, by calling itself, the phrases inside its values. "The other side
// sent a malformed message (input for tick 40 too far ahead); the connection is closed." matches
// at depth 0 with the value "input for tick 40 too far ahead". That matches a phrase of its own at
// depth 1 with the value "40", which matches nothing at depth 2 and is returned as it is. Each
// translated piece is then set into the one around it on the way back.
QString translate(const char* context, const QString& english, int depth)
{
    // A value is translated again only as deep as phrases are nested (a reason in a message in a message).
    constexpr int deepest = 3;
    // The first match ends the search, so a narrow phrase must stand before a wider one that also
    // fits. "Could not look up host: no answer within 5 s." fits both look-up phrases; the earlier
    // one takes 5 as its value, while the later one would take "no answer within 5 s" as a reason,
    // which is no phrase and would stay English.
    for (const Pattern& p : patterns()) {
        // Compares the characters and not the pointers, because the caller's context is a string
        // of its own and need not share its address with the one in the table.
        if (std::strcmp(p.phrase->context, context) != 0) {
            continue;
        }
        const QRegularExpressionMatch m = p.match.match(english);
        if (!m.hasMatch()) {
            continue;
        }
        // Qt returns the source text itself when no translation is found, so the steps below then
        // rebuild the English sentence. A translation may place the numbered values in a different
        // order from the English.
        QString text = QCoreApplication::translate(context, p.phrase->source);
        // Indexed by placeholder number, with slot 0 left empty because numbering starts at 1. The
        // size holds only if a phrase numbers its values from 1 without gaps: two values give
        // slots 0 to 2, so a phrase with %1 and %3 would write past the end. Keep to this when
        // adding phrases.
        std::vector<QString> values(p.order.size() + 1);
        for (std::size_t i = 0; i < p.order.size(); ++i) {
            // Group 0 is the whole match, so the values begin at group 1.
            const QString value = m.captured(static_cast<int>(i) + 1);
            // The value is looked up in the same context as the message around it, so a reason
            // must be listed under the context of the messages that quote it. With "deepest" at 3,
            // calls at depths 0 to 3 match phrases, and values captured at depth 3 are put in as
            // they came.
            values[static_cast<std::size_t>(p.order[i])] = depth < deepest ? translate(context, value, depth + 1) : value;
        }
        // Each value once, by its number, so a value that itself holds "%1" stays as it is.
        QString result;
        static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
        qsizetype at = 0;
        // Goes through the translated text once and never through the result. If %1 is
        // "song%2.mid" and %2 is "denied", the name keeps its "%2"; filling in the values one
        // after another in the growing string would put "denied" into the file name.
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch h = it.next();
            const auto n = static_cast<std::size_t>(h.captured(1).toInt());
            // A number the phrase has no value for is left as written: with two values the vector
            // has three slots, so "%3" in a translation stays "%3" and nothing is read past the
            // end. A value the translation does not mention is simply dropped.
            result += text.mid(at, h.capturedStart() - at) + (n < values.size() ? values[n] : h.captured(0));
            at = h.capturedEnd();
        }
        // Adds what follows the last placeholder, or the whole text if there was none, and ends
        // the search at this phrase.
        return result + text.mid(at);
    }
    // No phrase of this context fits. That is the ordinary end for plain values such as an
    // address, a number or a file name, and also what a message the table does not know comes to.
    return english;
}

}  // namespace

// The entry point for the window's code; TMediaPlayer, for one, passes its engine's error texts
// through it under "Music". The bytes are read as UTF-8, which the "…" in the phrases needs in
// order to match. A context that is not in the table matches nothing, so the English text comes
// back.
QString librarytext(const char* context, const std::string& english)
{
    return translate(context, QString::fromStdString(english), 0);
}

}  // namespace marvoke
