; The small machine gun: a dry, tinny snap.
; loudness -20
$NEAR
i "Noise"   0      0.035  0    4600 2600 1.5 0  ; crack
i "Thump"   0      0.07   -3   340 125 3        ; kick
i "Noise"   0      0.12   -4   1500 800 1 0     ; powder
i "Strike"  0.025  0.05   -11  1250 $SHELL      ; bolt
i "Strike"  0.11   0.1    -28  4300 $PIPE       ; spent case
