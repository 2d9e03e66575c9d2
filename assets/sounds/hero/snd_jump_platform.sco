; A jump pad throws the hero.
; loudness -21
$CORRIDOR
i "Thump"   0     0.22  -2   130 48 2.5            ; ram
i "Strike"  0     0.5   -11  196 $PIPE             ; spring
i "Zap"     0.01  0.55  -8   130 880 1.5 2.5 0.12  ; field
i "Noise"   0.02  0.6   -12  500 4800 0.7 0.22     ; rush upward
