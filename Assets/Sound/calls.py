"""What the players say, in a man's voice and a woman's."""

import subprocess

import numpy as np

from Tools.catalog import sound
from Tools.synth import RATE, hall

# The eSpeak NG variant and pitch of each voice, by the letter that the game uses for it.
VOICES = {"m": ("m3", 42), "w": ("f3", 64)}

# Pinyin with tone numbers, because the synthesiser guesses the reading of some characters wrongly.
RANKS = {3: "san1", 4: "si4", 5: "wu3", 6: "liu4", 7: "qi1", 8: "ba1", 9: "jiu3", 10: "shi2", 11: "gou1", 12: "quan1",
         13: "kai3", 14: "jian1", 2: "er4"}
CALLS = {
    **{f"{rank}": f"yi2 ge4 {name}" for rank, name in RANKS.items()},
    **{f"{rank}{rank}": f"dui4 {name}" for rank, name in RANKS.items()},
    "15": "xiao3 wang2", "16": "da4 wang2",
    "sanzhang": "san1 zhang1", "three_one": "san1 dai4 yi1", "three_two": "san1 dai4 yi2 dui4",
    "four_two": "si4 dai4 er4", "shunzi": "shun4 zi5", "duiduishun": "lian2 dui4", "sanshun": "san1 shun4",
    "feiji": "fei1 ji1", "bomb": "zha4 dan4", "huojian": "wang2 zha4",
    "nonescore": "bu2 jiao4", "onescore": "yi4 fen1", "twoscore": "liang3 fen1", "threescore": "san1 fen1",
    "jiaodizhu": "jiao4 di4 zhu3", "bujiao": "bu2 jiao4", "mingpai": "ming2 pai2",
}
PHRASES = {
    "hello": "da4 jia1 hao3, hen3 gao1 xing4 jian4 dao4 ge4 wei4",
    "hurry": "kuai4 dian3 chu1 pai2 ba5, cha2 dou1 liang2 le5",
    "praise": "zhe4 shou3 pai2 da3 de5 zhen1 piao4 liang5",
    "partner": "zan2 liang3 pei4 he2 de5 tai4 hao3 le5",
    "think": "bie2 ji2, rang4 wo2 xiang3 yi4 xiang3",
    "luck": "jin1 tian1 shou3 qi4 zhen1 bu2 cuo4",
    "again": "bie2 zou3, zan2 men5 zai4 lai2 yi4 ju2",
    "bye": "wo3 xian1 zou3 le5, xia4 ci4 zai4 wan2",
}


def speak(pinyin, variant, pitch):
    """Trims the silence, rounds off the buzz of the raw voice, and puts the speaker in the room."""
    speech = subprocess.run(["espeak-ng", "-v", f"cmn-latn-pinyin+{variant}", "-p", str(pitch), "-s", "165", "-a", "70",
                             "--stdout", pinyin], stdout=subprocess.PIPE, check=True).stdout
    trim = ["silence", "1", "0.005", "0.1%", "reverse"]
    shaping = ["gain", "-6", "highpass", "90", "lowpass", "6500", "equalizer", "250", "1q", "2", *trim, *trim]
    raw = subprocess.run(["sox", "-V1", "-t", "wav", "-", "-t", "f32", "-r", str(RATE), "-", *shaping], input=speech,
                         stdout=subprocess.PIPE, check=True).stdout
    return hall(np.frombuffer(raw, "<f4"), wet=0.1, seconds=0.25)


for letter, voice in VOICES.items():
    for name, pinyin in (CALLS | PHRASES).items():
        sound(f"Game.snd_{letter}_{name}", speak, pinyin, *voice, loudness=-18)
