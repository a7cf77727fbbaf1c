// The web services that are plain GET requests: game information, room counts, account fill-up, the announcement and a
// room's sign card. A request that fails reports nothing.
#pragma once

#include "Lobby/Web/WebRequest.h"
#include "Platform/Bridge/MsgBoxInvoke.h"

class NativeHttpWrap final : public WebRequest, public MsgBoxListern {
public:
    // The one for that kind, made on first use; null for a kind that is not served here.
    static NativeHttpWrap* instance(int kind);
    static void Release(int kind);

    static void ObtainGameInfo();
    static void ObtainRoomInfo();
    static void ObtainFillUp(const char* userName, int sex);
    static void ObtainAnnouncement();
    static void ObtainSignCard(int roomIndex);

    // Shows the update box when the game information has said that this version must be replaced.
    static bool OfferRequiredUpdate();

    ~NativeHttpWrap() override;

    void requestHTTP();
    void OnMessageBoxNotify(int notifyId, int button) override;

private:
    void Request(std::string url);
    void parseReadyData() override;
};

// Whether `text` begins with a prefix that is not empty.
bool _strcmpEx(std::string_view text, std::string_view prefix);
