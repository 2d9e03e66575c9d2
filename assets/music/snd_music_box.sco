; The music box's tune: the theme as a little waltz. Mono, since it is heard from the box.
; loudness -28, loop 57.6
t 0 100
f 0 96
i "Hall" 0 -1 0.7 -9 0.3

#define OPENING      #d5:2 a5:1 | bb5:1.5 a5:0.5 f5:1 | e5:2 f5:0.5 g5 | a5:3#
#define OPENING_LEFT #d4! f4 a4 | bb3! d4 f4 | c4! e4 g4 | f4! a4 c5#
#define ENDING       #d5:2 a5:1 | bb5:1.5 a5:0.5 f5:1 | g5:1 e5 cs5 | d5:3#
#define ENDING_LEFT  #d4! f4 a4 | bb3! d4 f4 | a3! e4 g4 | d4! f4 a4#

; The tune, with a question.
i "Play" 0  1 "Comb" -10 0.6 0  1 "$OPENING | d5:2 a5:1 | bb5:1.5 a5:0.5 d6:1 | c6:0.5 bb5 a5:1 g5 | e5:3"
i "Play" 0  1 "Comb" -21 0.3 0  1 "$OPENING_LEFT | d4! f4 a4 | g3! d4 bb4 | c4! f4 a4 | a3! e4 cs5"

; Again, with its answer and a few more pins.
i "Play" 24 1 "Comb" -10 0.6 0  1 "$OPENING | $ENDING"
i "Play" 24 1 "Comb" -21 0.3 0  1 "$OPENING_LEFT | $ENDING_LEFT"
i "Play" 34 1 "Comb" -18 0.6 0  1 "c6:0.5 f6 e6 c6:10.5 | a5:0.5 bb5 c6 cs6"

; The sun comes out, in F.
i "Play" 48 1 "Comb" -10 0.7 0  1 "d6:1.5 c6:0.5 bb5:1 | c6:2 a5:1 | bb5:0.5 a5 g5:1 c6 | a5:2 f5:1 | d6:1.5 e6:0.5 f6:1 | eb6:1 bb5 g5 | a5:1 d6 e6 | cs6:2 a5:1"
i "Play" 48 1 "Comb" -21 0.3 0  1 "bb3! f4+d5 f4+d5 | a3! f4+c5 f4+c5 | c4! g4+bb4 e4+bb4 | f4! a4+c5 a4+c5"
i "Play" 60 1 "Comb" -21 0.3 0  1 "bb3! f4+d5 f4+d5 | eb4! g4+bb4 g4+bb4 | a3! e4+d5 e4+d5 | a3! e4+cs5 g4+cs5"

; The tune once more, in octaves.
i "Play" 72 1 "Comb" -12 0.6 0  1 "$OPENING | $ENDING"
i "Play" 72 1 "Comb" -16 0.5 12 1 "$OPENING | $ENDING"
i "Play" 72 1 "Comb" -21 0.3 0  1 "$OPENING_LEFT | $ENDING_LEFT"
