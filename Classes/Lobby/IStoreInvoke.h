// The road of a purchase. The store service opens an order, the platform takes the money, the lobby server hands out a
// temporary session, and with that the store service verifies the payment and credits the score.
#pragma once

#include <jni.h>

#include <string>

#include "Platform/Bridge/IStoreListener.h"

class IStoreInvoke {
public:
    enum Step { kOpenOrder = 1, kPay = 2 };

    static void AttachListener(IStoreListener* listener);
    static void PayProduct(int step, const char* productKey);
    // The product list comes from the store service on this platform.
    static void RequestProductData(std::string*, unsigned) {}
};

void android_PayProduct(const char* name, int amount, int count, const char* orderId);

extern "C" JNIEXPORT void JNICALL Java_com_qo_nepatest_SysFunc_onPayResult(JNIEnv*, jobject, jboolean ok);
