/*
 * Creates the Dou Di Zhu data, runs oncreate and deletes it on release.
 */
#include "CardRules/Data/CardDataEx.h"

CCardData* CCardData::create_card_data() {
    CCardData* data = new CCardDataEx;
    data->oncreate();
    return data;
}

void CCardData::release_card_data(CCardData* data) {
    delete data;
}
