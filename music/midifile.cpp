// Reading a MIDI file from disk within a bound, and the texts of what can be wrong with one.
#include "music/midifile.h"

#include "io/fileread.h"

namespace marvoke {
namespace {

// NotAFile and Unreadable break out to the last return, and so would a value outside the
// enumeration. The switch has no default, which lets a compiler warn when ReadFault gains a value
// that is not mapped here.
MidiFault midiFaultOf(ReadFault fault)
{
    switch (fault) {
    case ReadFault::None:
        return MidiFault::None;
    case ReadFault::Missing:
        return MidiFault::Missing;
    case ReadFault::TooLarge:
        return MidiFault::TooLarge;
    case ReadFault::NotAFile:
    case ReadFault::Unreadable:
        break;
    }
    return MidiFault::Unreadable;
}

}  // namespace

TuneFile readTuneFile(const std::string& path)
{
    TuneFile file;
    // This fault is set before any read is tried, so the user is told that no file was named
    // rather than that a file called "" is missing.
    if (path.empty()) {
        file.fault = MidiFault::NoFileName;
        return file;
    }
    FileBytes read = readfile(path, tunelimits::maxFileBytes);
    file.fault = midiFaultOf(read.fault);
    // A file too large is told by its size; the other faults by the system's reason.
    file.detail = read.fault == ReadFault::TooLarge ? std::to_string(read.size) : std::move(read.error);
    file.bytes = std::move(read.bytes);
    // Only a read that succeeded can turn into Empty; a failed one may also come without bytes and
    // must keep its own fault.
    if (file.fault == MidiFault::None && file.bytes.empty()) {
        file.fault = MidiFault::Empty;
    }
    return file;
}

// The texts supply the words around detail: for TooLarge it must be a bare number, since " bytes"
// follows it, and for the others a clause without its full stop.
std::string midiFaultText(MidiFault fault, const std::string& detail, const std::string& fileName)
{
    const std::string quoted = "\"" + fileName + "\"";
    switch (fault) {
    case MidiFault::None:
        return {};
    case MidiFault::NoFileName:
        return "No MIDI file was named.";
    case MidiFault::Missing:
        return "Cannot find the file " + quoted + ". Make sure the path and file name are correct.";
    case MidiFault::Unreadable:
        // Without a reason the colon goes too, so the sentence still ends cleanly after the file
        // name.
        return "Cannot read the file " + quoted + (detail.empty() ? std::string() : ": " + detail) + ".";
    case MidiFault::Empty:
        return "The file " + quoted + " is empty.";
    case MidiFault::TooLarge:
        return "The file " + quoted + " is too large to be a MIDI tune (" + detail + " bytes; at most "
            + std::to_string(tunelimits::maxFileBytes) + " are played).";
    case MidiFault::NotMidi:
        return "The file " + quoted + " is not a MIDI file.";
    case MidiFault::Truncated:
        return "The MIDI file " + quoted + " is cut short: " + detail + ".";
    case MidiFault::Damaged:
        return "The MIDI file " + quoted + " is damaged: " + detail + ".";
    case MidiFault::Unsupported:
        return "The MIDI file " + quoted + " cannot be played: " + detail + ".";
    }
    // Reached only by a value outside the enumeration, as each named fault returns above.
    return "Unknown error code";
}

}  // namespace marvoke
