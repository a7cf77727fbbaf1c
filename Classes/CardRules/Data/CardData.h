// The first data level of a table: the deck, the base cards, the hands, whose turn it is and what each seat may do.
//
// An operation on a seat outside 0 to get_max_player() - 1 does nothing and answers 0 or false. Only the forms that
// return a reference take any seat.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "CardRules/Card.h"

struct TCARDPLAYER {
    // The hand is shown to everyone.
    short openFlag = 0;
    CardList hand;
    // The cards of the last play.
    CardList outs;
    // How many plays the seat has made.
    short outCount = 0;
    bool trust = false;
    std::int32_t winLost = 0;

    void reset() { *this = {}; }
};

// The state of a CCardData.
struct CLCD {
    short maxPlayers = 4;
    std::uint8_t firstCount = 17;
    std::uint8_t baseCount = 3;
    CardList deck;
    CardList bases;
    CardList allPlayed;
    short pan = 0;
    std::map<short, CardList> specified;
    CardList toSpecify;
    std::string result;
    std::map<short, int> powers;
    short previousPlayer = 0;
    short nowPlayer = 0;
    short banker = 0;
    short baseOwner = 0;
    short sortFlag = 0;
    std::int32_t gameStep = 0;
    std::int32_t subStep = 0;
    std::int32_t gameStepTime = 0;
    std::map<short, TCARDPLAYER> players;

    // Keeps the lists and the seats, which the table logic clears one by one.
    void reset();
};

class CCardData {
public:
    // Makes the Dou Di Zhu data, a CCardDataEx.
    static CCardData* create_card_data();
    static void release_card_data(CCardData* data);

    virtual ~CCardData() = default;
    virtual void oncreate() {}
    virtual void set_max_player(short players) { m_cardData.maxPlayers = players; }
    virtual short get_max_player() const { return m_cardData.maxPlayers; }

    // How many cards each seat is dealt, and how many are left as the base.
    virtual void set_first_count(std::uint8_t count) { m_cardData.firstCount = count; }
    virtual std::uint8_t get_first_count() const { return m_cardData.firstCount; }
    virtual void set_base_count(std::uint8_t count) { m_cardData.baseCount = count; }
    virtual std::uint8_t get_base_count() const { return m_cardData.baseCount; }

    // The cards still to deal.
    virtual void clearcards() { m_cardData.deck.clear(); }
    virtual std::uint8_t countcards() const { return Count(m_cardData.deck); }
    virtual void setcards(const CardList& cards) { m_cardData.deck = cards; }
    virtual void getcards(CardList& cards) const { cards = m_cardData.deck; }
    virtual CardList& getcards() { return m_cardData.deck; }
    virtual void pushcard(CardByte card) { m_cardData.deck.push_back(card); }
    // Takes the first card; 0 when there is none.
    virtual CardByte popcard();

    virtual void clearbases() { m_cardData.bases.clear(); }
    virtual std::uint8_t countbases() const { return Count(m_cardData.bases); }
    virtual void setbases(const CardList& cards) { m_cardData.bases = cards; }
    virtual void getbases(CardList& cards) const { cards = m_cardData.bases; }
    virtual CardList& getbases() { return m_cardData.bases; }
    // False, with nothing written, when the cards do not fit.
    virtual bool getbases(std::span<CardByte> array, std::uint8_t& count) const;
    virtual bool addbase(CardByte card);
    virtual bool addbases(const CardList& cards);
    virtual bool delbase(CardByte card);
    virtual bool delbases(const CardList& cards);

    // Everything played in this game, by all seats.
    virtual void clear_all_playeds() { m_cardData.allPlayed.clear(); }
    virtual std::uint8_t count_all_playeds() const { return Count(m_cardData.allPlayed); }
    virtual void set_all_playeds(const CardList& cards) { m_cardData.allPlayed = cards; }
    virtual void get_all_playeds(CardList& cards) const { cards = m_cardData.allPlayed; }
    virtual CardList& get_all_playeds() { return m_cardData.allPlayed; }
    virtual bool add_all_playeds(const CardList& cards);

    // A prepared deal: the cards specified for each seat, and those still to specify.
    virtual void clearspecfs(short seat);
    virtual std::uint8_t countspecfs(short seat) const;
    virtual void setspecfs(short seat, const CardList& cards);
    virtual bool getspecfs(short seat, CardList& cards) const;
    virtual CardList& getspecfs(short seat) { return m_cardData.specified[seat]; }
    virtual void clear_to_specfs() { m_cardData.toSpecify.clear(); }
    virtual std::uint8_t count_to_specfs() const { return Count(m_cardData.toSpecify); }
    virtual void set_to_specfs(const CardList& cards) { m_cardData.toSpecify = cards; }
    virtual void get_to_specfs(CardList& cards) const { cards = m_cardData.toSpecify; }
    virtual CardList& get_to_specfs() { return m_cardData.toSpecify; }
    // Swaps the cards to the front of the deck, in order. A card that is not there is skipped.
    virtual bool specify(const CardList& cards);
    virtual bool specify(CardByte card);

    virtual void resetplayer(short seat);
    virtual void set_open_flag(short seat, short flag);
    virtual short get_open_flag(short seat) const;

    virtual void clearhands(short seat);
    virtual std::uint8_t counthands(short seat) const;
    virtual void sethands(short seat, const CardList& cards);
    virtual bool gethands(short seat, CardList& cards) const;
    virtual CardList& gethands(short seat) { return m_cardData.players[seat].hand; }
    // False, with nothing written, when the cards do not fit.
    virtual bool gethands(short seat, std::span<CardByte> array, std::uint8_t& count) const;
    virtual bool addhand(short seat, CardByte card);
    virtual bool addhands(short seat, const CardList& cards);
    virtual bool delhand(short seat, CardByte card);
    virtual bool delhands(short seat, const CardList& cards);
    // For hidden hands: a card that is not there removes the last one.
    virtual bool del_hand_forc(short seat, CardByte card);
    virtual bool del_hands_forc(short seat, const CardList& cards);

    // A seat's last play, and how many it has made.
    virtual void clearouts(short seat);
    virtual std::uint8_t countouts(short seat) const;
    virtual void setouts(short seat, const CardList& cards);
    virtual bool getouts(short seat, CardList& cards) const;
    virtual void add_out_num(short seat, short plays);
    virtual void set_out_num(short seat, short plays);
    virtual short get_out_num(short seat) const;

    virtual void set_win_lost(short seat, std::int32_t score);
    virtual std::int32_t get_win_lost(short seat) const;
    virtual void add_win_lost(short seat, std::int32_t score);
    // The number of the game within the series at this table.
    virtual void setpan(short pan) { m_cardData.pan = pan; }
    virtual short getpan() const { return m_cardData.pan; }
    virtual void setresult(const std::string& text) { m_cardData.result = text; }
    virtual void getresult(std::string& text) const { text = m_cardData.result; }
    // Joins with a semicolon.
    virtual void addresult(const std::string& text);

    // The previous player is the one whose play is to be beaten.
    virtual void set_pre_player(short seat) { m_cardData.previousPlayer = seat; }
    virtual short get_pre_player() const { return m_cardData.previousPlayer; }
    virtual void set_now_player(short seat) { m_cardData.nowPlayer = seat; }
    virtual short get_now_player() const { return m_cardData.nowPlayer; }
    virtual void setbanker(short seat) { m_cardData.banker = seat; }
    virtual short getbanker() const { return m_cardData.banker; }
    virtual void set_base_owner(short seat) { m_cardData.baseOwner = seat; }
    virtual short get_base_owner() const { return m_cardData.baseOwner; }
    virtual void set_sort_flag(short flag) { m_cardData.sortFlag = flag; }
    virtual short get_sort_flag() const { return m_cardData.sortFlag; }

    // What a seat may do now, as the PowerBits of the game step. havepower asks for any one of the bits.
    virtual void clearpowers();
    virtual bool setpower(short seat, int bits);
    virtual bool getpower(short seat, int& bits) const;
    virtual bool addpower(short seat, int bits);
    virtual bool delpower(short seat, int bits);
    virtual bool havepower(short seat, int bits) const;
    virtual short nextseat(short seat) const;
    // The next seat that still holds cards; `seat` itself when no other does.
    virtual short nextplaying(short seat) const;

    // A GameStepId, a SubStepId, and the second at which the step began.
    virtual void set_game_step_id(std::int32_t step) { m_cardData.gameStep = step; }
    virtual std::int32_t get_game_step_id() const { return m_cardData.gameStep; }
    virtual void set_sub_step_id(std::int32_t step) { m_cardData.subStep = step; }
    virtual std::int32_t get_sub_step_id() const { return m_cardData.subStep; }
    virtual void set_game_step_time(std::int32_t seconds) { m_cardData.gameStepTime = seconds; }
    virtual std::int32_t get_game_step_time() const { return m_cardData.gameStepTime; }
    // A seat in trust is played automatically.
    virtual void settrust(short seat, bool trust);
    virtual bool istrust(short seat) const;
    virtual bool check() const { return true; }
    virtual bool checkseat(short seat) const { return seat >= 0 && seat < get_max_player(); }

    CLCD* getcd() { return &m_cardData; }
    void reset() { m_cardData.reset(); }

protected:
    // A seat's entry for reading. An invalid seat, or one that has none yet, reads as a new entry.
    template <class Entry>
    const Entry& EntryOf(const std::map<short, Entry>& entries, short seat) const {
        static const Entry kBlank{};
        const auto found = entries.find(seat);
        return checkseat(seat) && found != entries.end() ? found->second : kBlank;
    }

private:
    static std::uint8_t Count(const CardList& cards) { return static_cast<std::uint8_t>(cards.size()); }
    const TCARDPLAYER& Player(short seat) const { return EntryOf(m_cardData.players, seat); }

    CLCD m_cardData;
};
