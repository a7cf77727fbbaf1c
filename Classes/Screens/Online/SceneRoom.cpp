/*
 * Shows a room's tables as a grid and turns a click on a seat into a request to the lobby.
 * OnCreate lists the whole room and then registers, after which OnTableInfo and OnPlayerInfo
 * redraw single tables and seats as the lobby reports them. The answer to a request comes to
 * OnRespSitDown, which opens the online game or tells the refusal.
 */
#include "Screens/Online/SceneRoom.h"

#include "Screens/Online/SeatAnswers.h"

namespace {

constexpr const char* kTableGrid = "KW_ROOM_PANEL";
constexpr int kTablePlaying = 2;
// Each face has a second frame, this much further on, for while its table plays.
constexpr int kPlayingFaceOffset = 10;

// Uses the lobby unchecked, so callers must have tested g_lpLobby.
int TableState(int table) {
    TableInfoX info;
    g_lpLobby->GetTableInfo(table, info);
    return info.state;
}

}  // namespace

BOOL uiRoom::OnCreate(LONG w, LONG h) {
    if (!uiRoot::OnCreate(w, h)) return FALSE;
    m_tables = Find<uiRoomPanel>(kTableGrid);
    if (m_tables && g_lpLobby) ListTables();
    ShowCurrentUser();
    m_registration.Register(this);
    return TRUE;
}

void uiRoom::ListTables() {
    // A negative count is taken as 0 and gives an empty grid.
    const int tables = std::max(g_lpLobby->GetTableCount(), 0);
    const int seats = std::max(g_lpLobby->GetSeatCount(), 0);
    m_tables->SetTableCount(seats, tables);
    for (int table = 0; table < tables; ++table) {
        OnTableInfo(table);
        for (int seat = 0; seat < seats; ++seat) OnPlayerInfo(table, seat);
    }
}

void uiRoom::OnControlCommand(const ControlCommand& command) {
    const auto cell = static_cast<int>(command.l);
    if (!command.IsClickOf(kTableGrid) || command.w != kMouseClick || cell < 0 || !g_lpLobby) return;
    // Cells run table by table: with 4 seats, cell 10 is table 2, seat 2. The test for seats also
    // keeps the division from a zero.
    if (const int seats = g_lpLobby->GetSeatCount(); seats > 0) g_lpLobby->SitDown(cell / seats, cell % seats);
}

int uiRoom::OnTableInfo(int table) {
    GUI* picture = m_tables && g_lpLobby ? m_tables->GetTable(table) : nullptr;
    if (!picture) return 0;
    picture->GoAniFrame(TableState(table));
    return 1;
}

int uiRoom::OnPlayerInfo(int table, int seat) {
    if (!m_tables || !g_lpLobby) return 0;
    // The panel takes the seat before the table, the lobby the table before the seat.
    uiBMText* name = m_tables->GetTextCtrl(seat, table);
    GUI* face = m_tables->GetFace(seat, table);
    if (!name || !face) return 0;

    PlayerInfoX player;
    g_lpLobby->GetPlayerInfo(table, seat, player);
    name->SetText(player.name.c_str());
    // The face is the server's number, and may be anything.
    const std::int64_t offset = TableState(table) == kTablePlaying ? kPlayingFaceOffset : 0;
    // The 64-bit offset makes the sum 64 bits wide, so a face at the top of the 32-bit range does
    // not overflow. Face 3 at a playing table gives frame 13.
    face->GoAniFrame(static_cast<LONG>(player.face + offset));
    return 1;
}

int uiRoom::OnRespSitDown(int code, const std::string& message) {
    if (code == kSitDownStarted) GoTo(SCENE_GAME_ONLINE);
    TellSeatRefusal(code, message);
    return 1;
}
