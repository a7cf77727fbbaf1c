// A stand-in for all of the game's servers, on loopback. It is a test fixture, not a product.
#include <sys/prctl.h>

#include <csignal>
#include <iostream>

#include "Peer/Server/Server.h"

namespace {

constexpr char kUsage[] = R"(Usage: peer FOLDER [SEED]
Stands in for the game's servers, and writes settings.json and tv.properties into FOLDER.
With a SEED the deals repeat and time stands still. It ends with its input or its parent.

Each line of input is a command, and is answered with a report in JSON:
  report
  advance SECONDS     move the tables' time on (only with a SEED)
  on REQUEST FAULT    from now on; REQUEST is a command number or a web service's name
                      FAULT is serve, refuse [HINT], stall, drop or garbage,
                      or for the web: status CODE, reply TEXT, oversize or cut
  trickle on|off      send byte by byte
  drop                drop all lobby and room links now
  shut                refuse all new connections
  update 0|1|2        offer no update, a daily one or an urgent one
  score SCORE         set the score of the account "player"
  say TEXT            a robot chats
  flood LINES         a robot chats a great deal
  remove              tell the player that the table has let him go
)";

}  // namespace

int main(int count, char** arguments) {
    // The count is tested first, since arguments[1] can be read only when it is there. A leading
    // dash is taken for an option, so --help prints the usage and ends with status 2.
    if (count < 2 || count > 3 || arguments[1][0] == '-') {
        std::cerr << kUsage;
        return 2;
    }
    // The kernel then sends SIGTERM when the parent goes, so a test that crashes leaves no peer
    // behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A write to a closed connection now fails with an error instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        // Parsed inside the try, so a SEED that is no number ends with a message and status 1.
        peer::Server server(count == 3 ? std::optional(std::stol(arguments[2])) : std::nullopt);
        // Written before the serving starts, because TestPeer reads settings.json as soon as the
        // first report has come.
        server.WriteFiles(arguments[1]);
        server.Run();
    } catch (const std::exception& failure) {
        std::cerr << "peer: " << failure.what() << '\n';
        return 1;
    }
}
