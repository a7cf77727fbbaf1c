// Lines, phrases and emotions at the table.
#include "Lobby/Body.h"
#include "Platform/SysFunc.h"
#include "TableClient/TableStage.h"

using testing::ElementsAre;
using ZQProtocol::V10::ChatMsg;

namespace {

constexpr DWORD kColour = 0xFF000000;

// The user's id goes as two 32-bit halves, the high one first. The text goes in GB, where 你好 takes
// four bytes instead of the six of UTF-8.
std::string ChatBody(ChatMsg::Kind kind, GCFW::UserId user, const std::string& text) {
    return Body().U8(kind).U32(kColour).U32(user >> 32).U32(user).Text(platform::ToGb(text)).bytes;
}

std::string ChatFrame(ChatMsg::Kind kind, GCFW::UserId user, const std::string& text) {
    return Frame(ChatMsg::kCommand, ChatBody(kind, user, text));
}

struct Chat : TableStage {
    void Hear(int seat, const std::string& text, ChatMsg::Kind kind = ChatMsg::kToEverybody) {
        std::string body = ChatBody(kind, UserAt(seat), text);
        window->OnPacketChatMsg(body.data(), static_cast<int>(body.size()));
    }
};

TEST_F(Chat, ALineIsPrivateOnlyWhileThePartnerIsAtTheTable) {
    Sit();
    window->ResetChatTo(UserAt(kLeft));
    EXPECT_EQ(Text("KW_CHAT_PANEL_TEXT_CHAT_TO"), "To:P1");
    window->SendChat(kColour, "你好");
    Receive(About<msgPlayerLeave>(kLeft));
    // The line is still addressed to the one who has left, so it must go to everybody, with 0 as
    // the user.
    window->SendChat(kColour, "再见");
    EXPECT_THAT(frames, ElementsAre(ChatFrame(ChatMsg::kToOnePlayer, UserAt(kLeft), "你好"),
                                    ChatFrame(ChatMsg::kToEverybody, 0, "再见")));
}

TEST_F(Chat, FiveLinesInTenSecondsGoOutAndAnOverlongOneNever) {
    Sit();
    EXPECT_FALSE(window->SendChat(kColour, std::string(256, 'a').c_str()));
    EXPECT_EQ(Text("KW_TEXT_CHAT_BUBBLE_1"), "【系统提示】您输入的聊天信息太长了!");
    Wait(9);
    for (int line = 0; line < 6; ++line) window->SendChat(kColour, "a");
    // The overlong try has taken one of the five places, so four of these six lines go out.
    EXPECT_EQ(frames.size(), 4U);
    // Now 10.1 seconds have passed since the overlong try. Its place is free again, while the four
    // lines still hold theirs.
    Wait(1.1);
    EXPECT_TRUE(window->SendChat(kColour, "a"));
    EXPECT_TRUE(Announces("您说的太快了"));
}

TEST_F(Chat, PhrasesAreOrderedByTheirIdsAndSpokenInTheSpeakersVoice) {
    assets.Write("TalkList.xml", R"(<List>
        <talklist indexid="3" Text="last"/>
        <talklist indexid="1" Text="first" talkm="Game.snd_m_hello" talkw="Game.snd_w_hello"/>
        <other Text="no phrase"/>
        <talklist Text="second"/></List>)");
    Sit();
    // Sorted, the phrases are first, second, last: the one without an id falls between 1 and 3.
    // Indexes count from 0, so 1 sends "second" and 2 sends "last", while -1 and 3 lie outside and
    // send nothing.
    for (const short index : {-1, 1, 2, 3}) window->SendTalk(kColour, index);
    EXPECT_THAT(frames, ElementsAre(ChatFrame(ChatMsg::kToEverybody, 0, "second"),
                                    ChatFrame(ChatMsg::kToEverybody, 0, "last")));

    // Takes away the sounds of sitting down, which would otherwise stand in the list below.
    TakeSounds();
    // Phrase 0 is heard once from each neighbour, in two different voices. Phrase 3 lies past the
    // end of the list and stays silent.
    Receive(About(kRight, msgTalkMsg{.phrase = 0}), About(kLeft, msgTalkMsg{.phrase = 3}),
            About(kLeft, msgMessageBox{.method = msgMessageBox::kPhrase, .text = "0"}));
    EXPECT_THAT(TakeSounds(), ElementsAre("snd_w_hello", "snd_m_hello"));
    EXPECT_EQ(Text("KW_TEXT_CHAT_BUBBLE_2"), "first");
}

TEST_F(Chat, PhrasesNestedTooDeepAreRefusedWithALineThatSaysWhere) {
    std::string list = "<List>\n<talklist indexid=\"1\" Text=\"first\"/>\n";
    // All of these stand on the third line. The list itself is the first level, so the 256th of
    // them is level 257.
    for (int level = 0; level < 300; ++level) list += "<x>";
    assets.Write("TalkList.xml", list);
    Sit();
    window->SendTalk(kColour, 1);
    EXPECT_THAT(frames, testing::IsEmpty());
    EXPECT_TRUE(log.Contains("[TalkList.xml] Refused: its elements nest more than 256 deep from line 3"));
}

TEST_F(Chat, OnlyAWholeEmotionCodeIsAPictureAndEachBubbleGetsItsFullTime) {
    Sit();
    Hear(kRight, "[/12e]");
    EXPECT_TRUE(Sees("KW_EMOTION_CHAT_BUBBLE_2"));
    EXPECT_EQ(Get("KW_EMOTION_CHAT_BUBBLE_2").GetAniFrameFocus(), 12);
    Wait(4);

    // One character after the code makes the whole line plain text.
    Hear(kRight, "[/12e]!", ChatMsg::kToOnePlayer);
    // Eight seconds after the first line but four after the second. The bubble is still up, so the
    // second line has started its time anew; three seconds later that has run out as well.
    Wait(4);
    EXPECT_FALSE(Sees("KW_EMOTION_CHAT_BUBBLE_2"));
    EXPECT_TRUE(Sees("KW_TEXT_CHAT_BUBBLE_2"));
    EXPECT_EQ(Text("KW_TEXT_CHAT_BUBBLE_2"), "P0对你说:[/12e]!");
    Wait(3);
    EXPECT_FALSE(Sees("KW_CHAT_BUBBLE_BACK_2"));

    Report("KW_CHAT_HISTORY_PANEL", UICMD_BUTTON_CLICK, kMouseClick, 0);
    EXPECT_EQ(Text("KW_EDIT_CHAT"), "P0对你说:[/12e]!");
}

TEST_F(Chat, HintsInALineAreShownAndSoIsTheLine) {
    Sit();
    Hear(kLeft, "HINT|one||SYST|two||ODD|six");
    // The panel ends with the later of the two known kinds, and the part marked ODD does not reach
    // it.
    EXPECT_EQ(Text("KW_TEXT_DIALOG_HINT"), "two");
    EXPECT_EQ(Text("KW_TEXT_CHAT_BUBBLE_0"), "HINT|one||SYST|two||ODD|six");
}

TEST_F(Chat, TheTablesOwnLineMovesAcrossTheScreenAndACutOneIsDropped) {
    Sit();
    Receive(msgMessageBox{.method = msgMessageBox::kChatLine, .title = "table: ", .text = "welcome"});
    EXPECT_TRUE(Announces("table: welcome"));

    std::string body = ChatBody(ChatMsg::kToEverybody, UserAt(kLeft), "hello");
    // One byte short, so the text ends before it is complete and no bubble may open.
    window->OnPacketChatMsg(body.data(), static_cast<int>(body.size()) - 1);
    EXPECT_FALSE(Sees("KW_CHAT_BUBBLE_BACK_0"));
}

}  // namespace
