; The hero is hurt.
; loudness -18
$LOUD
i "Thump"    0     0.2  0   210 55 3            ; blow
i "Strike"   0     0.3  -4  318 $DRUM           ; dented shell
i "Crackle"  0.01  0.3  -9  3600 900 60 0.02    ; sparks
i "Zap"      0.03  0.3  -8  880 190 0.5 4 0.03  ; his yelp
