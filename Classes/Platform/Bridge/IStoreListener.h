// Who hears how a purchase goes. The payment flow of the online services gives the values their meaning.
#pragma once

class IStoreListener {
public:
    virtual void onReqProducts(int count) = 0;
    virtual void onReqAppleTransaction(int state) = 0;
    virtual void onReqServerTransaction(bool ok, int value, int kind) = 0;

protected:
    ~IStoreListener() = default;
};

inline IStoreListener* _callStoreListern = nullptr;
