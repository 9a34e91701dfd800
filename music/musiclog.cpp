// Keeps what FluidSynth and ALSA say instead of letting them print on the terminal, for the music's error texts.
#include "music/musiclog.h"

#include <fluidsynth.h>

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

#ifdef MARVOKE_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif
#ifdef MARVOKE_HAVE_GLIB
#include <glib.h>
#endif

namespace marvoke::musiclog {
namespace {

// Log callbacks of FluidSynth, ALSA and GLib feed one bounded, numbered list behind a mutex. A
// caller takes mark() before an operation and passes it to errorsSince() afterwards, which joins
// the errors numbered above it. The list is shared by the whole process, so messages that other
// threads log in between are counted too.
constexpr std::size_t kept = 64;
constexpr std::size_t shown = 3;

struct Message {
    std::uint64_t number;
    bool error;
    std::string text;
};

struct Store {
    std::mutex mutex;
    std::deque<Message> messages;
    std::uint64_t count = 0;
};

// Never destroyed: an audio worker left closing an output at the end of the program may still log into it.
Store& store()
{
    static Store* const s = new Store;
    return *s;
}

void keep(bool error, std::string text)
{
    // Trailing line ends would break up the sentence that errorsSince() builds from several
    // messages.
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    Store& s = store();
    const std::lock_guard lock(s.mutex);
    // Numbers start at 1 and go on rising when old messages drop out, so a mark stays valid and a
    // mark of 0 covers everything still held.
    s.messages.push_back({++s.count, error, std::move(text)});
    if (s.messages.size() > kept) {
        s.messages.pop_front();
    }
}

// FluidSynth hands its own data pointer back; nothing is passed through it.
void fluidMessage(int level, const char* message, void* /*unused*/)
{
    keep(level == FLUID_PANIC || level == FLUID_ERR, message != nullptr ? message : "");
}

#ifdef MARVOKE_HAVE_ALSA
void alsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int err, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 511 characters plus the terminator.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string line = text;
    if (err != 0) {
        line += std::string(": ") + snd_strerror(err);
    }
    keep(true, "ALSA: " + line);
}
#endif

#ifdef MARVOKE_HAVE_GLIB
void glibMessage(const gchar* /*domain*/, GLogLevelFlags level, const gchar* message, gpointer /*unused*/)
{
    keep((level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) != 0, message != nullptr ? message : "");
}
#endif

}  // namespace

GlibCapture::GlibCapture()
{
#ifdef MARVOKE_HAVE_GLIB
    // Without the fatal and recursion flags, messages carrying them would bypass this handler.
    handler_ = g_log_set_handler(nullptr, static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
        glibMessage, nullptr);
#endif
}

GlibCapture::~GlibCapture()
{
#ifdef MARVOKE_HAVE_GLIB
    g_log_remove_handler(nullptr, handler_);
#endif
}

void install()
{
    // Every MusicEngine calls this, but the handlers are process-wide and set just once.
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, fluidMessage, nullptr);
        }
#ifdef MARVOKE_HAVE_ALSA
        snd_lib_error_set_handler(alsaMessage);
#endif
    });
}

std::uint64_t mark()
{
    Store& s = store();
    const std::lock_guard lock(s.mutex);
    return s.count;
}

std::string errorsSince(std::uint64_t from)
{
    Store& s = store();
    const std::lock_guard lock(s.mutex);
    // The pointers stay valid because the lock is held until the text is built.
    std::deque<const Message*> errors;
    for (const Message& m : s.messages) {
        if (m.number > from && m.error && !m.text.empty()) {
            errors.push_back(&m);
            // The newest errors win: with mark 4 and errors 5 to 8, number 5 is dropped and 6, 7
            // and 8 are joined.
            if (errors.size() > shown) {
                errors.pop_front();
            }
        }
    }
    std::string text;
    for (const Message* m : errors) {
        text += (text.empty() ? "" : "; ") + m->text;
    }
    return text;
}

}  // namespace marvoke::musiclog
